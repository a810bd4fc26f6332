#include "SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kivo {

namespace {

// Adds the group's permissions to a folder. On Unix the mode is changed as a number, so that
// the set-group-ID bit the folder inherited (new files take the station's group) stays:
// Qt's permissions have no such bit and would drop it.
void openToTheGroup(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(path.constData(), &info) == 0)
        ::chmod(path.constData(), (info.st_mode & 07777) | S_IRWXG);
#else
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                      | QFileDevice::ExeGroup);
#endif
}

} // namespace

bool makeSharedFolder(const QString &path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        missing.prepend(folder);
    if (!QDir().mkpath(path))
        return false;
    for (const QString &folder : std::as_const(missing))
        openToTheGroup(folder);
    return true;
}

} // namespace kivo
