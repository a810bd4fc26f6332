#include "SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kivo {

bool makeSharedFolder(const QString &path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        missing.prepend(folder);
    if (!QDir().mkpath(path))
        return false;
    constexpr QFileDevice::Permissions group = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    for (const QString &folder : std::as_const(missing))
        QFile::setPermissions(folder, QFile::permissions(folder) | group);
    return true;
}

} // namespace kivo
