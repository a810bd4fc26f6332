#include "FileWriter.h"

#include "Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace kivo {

namespace {

QString causeOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("não há espaço livre no disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão para gravar na pasta");
    case EROFS:
        return QStringLiteral("a pasta é somente de leitura");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    default:
        return {};
    }
}

constexpr QFileDevice::Permissions stationOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;

} // namespace

QString FileWriter::failureMessage(const QString &path, int systemError)
{
    const QString message =
        QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(QDir::toNativeSeparators(path));
    const QString cause = causeOf(systemError);
    return cause.isEmpty() ? message + QLatin1Char('.') : message + QStringLiteral(": ") + cause + QLatin1Char('.');
}

void FileWriter::write(const QString &path, const QByteArray &bytes, Readers readers)
{
    write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, readers);
}

void FileWriter::write(const QString &path, const std::function<bool(QIODevice &)> &produce, Readers readers)
{
    // A new file of the station is closed to other users from its first byte; an existing
    // file keeps the permissions it has (QSaveFile gives them to the replacement).
    const bool restrict = readers == Readers::Station && !QFileInfo::exists(path);
    QSaveFile file(path);
    // The cause is the system's error of the step that failed, taken before anything else runs.
    int cause = 0;
    const auto done = [&cause](const std::function<bool()> &step) {
        errno = 0;
        if (step())
            return true;
        cause = errno;
        return false;
    };
    const bool written = done([&] { return file.open(QIODevice::WriteOnly); })
        && (!restrict || done([&] { return file.setPermissions(stationOnly); }))
        && done([&] { return produce(file); }) && done([&] { return file.flush(); })
        && done([&] { return file.commit(); });
    if (!written)
        throw Error(failureMessage(path, cause)); // the temporary file goes with `file`
}

} // namespace kivo
