/*
 * Builds user messages for two Unix permission problems that would otherwise show only as the
 * database engine not finding the database: an unreadable settings file, and a lock folder the
 * user cannot use. Each message names the effective user and the group involved, and ends with
 * advice to join that group. On other platforms both functions give the empty text.
 */
#include "StationAccess.h"

#include "context/Environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#endif

namespace kivo::StationAccess {

namespace {

#ifdef Q_OS_UNIX
QString userName()
{
    const passwd *entry = ::getpwuid(::geteuid());
    // Falls back to the numeric effective user id when the user has no password entry.
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

// The group of `path`, or of the nearest folder above it this user can see.
QString groupOnTheWay(const QString &path)
{
    // Walks up through the parent paths. The loop ends when a path is its own parent, so the root
    // itself is never examined, and finding nothing gives an empty group.
    for (QString at = QDir::cleanPath(path); !at.isEmpty() && at != QFileInfo(at).path(); at = QFileInfo(at).path()) {
        const QFileInfo info(at);
        if (info.exists())
            return info.group();
    }
    return {};
}

QString joinGroupAdvice(const QString &group)
{
    return QStringLiteral("Peça ao administrador da estação que inclua o usuário %1 no grupo %2 "
                          "(usermod -aG %2 %1); a inclusão vale a partir do próximo login.")
        .arg(userName(), group);
}
#endif

} // namespace

QString unreadableSettings(const QString &path)
{
#ifdef Q_OS_UNIX
    // A readable file, or a refusal for a reason other than permission (a missing file gives
    // ENOENT), produces no message.
    if (::access(QFile::encodeName(path).constData(), R_OK) == 0 || errno != EACCES)
        return {};
    return QStringLiteral("As configurações da estação não podem ser lidas: o usuário %1 não tem permissão "
                          "para ler %2.\r")
               .arg(userName(), QDir::toNativeSeparators(path))
        + joinGroupAdvice(groupOnTheWay(path));
#else
    Q_UNUSED(path);
    return {};
#endif
}

QString lockFolderRefused(const Environment &environment)
{
#ifdef Q_OS_UNIX
    QString folder = environment.variable(QStringLiteral("FIREBIRD_LOCK"));
    // Without FIREBIRD_LOCK, the default lock folder is assumed.
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp/firebird");
    const QFileInfo info(folder);
    // A folder that does not exist, or one the user can read, write and enter, produces no
    // message.
    if (!info.isDir() || ::access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) == 0)
        return {};
    return QStringLiteral("O motor do Firebird que abre a base de dados local não pode usar a sua pasta de "
                          "travas %1 (grupo %2): o usuário %3 não está nesse grupo.\r")
               .arg(folder, info.group(), userName())
        + joinGroupAdvice(info.group());
#else
    Q_UNUSED(environment);
    return {};
#endif
}

} // namespace kivo::StationAccess
