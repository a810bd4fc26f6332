#include "Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSysInfo>
#include <QtGlobal>
#include <memory>

namespace kivo {

namespace {
std::unique_ptr<QSettings> userSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\KIVO8"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("KIVO8"));
#endif
}
} // namespace

QString SystemEnvironment::programFolder() const
{
    // An installed program lives in a folder its users may not write; its launcher names the
    // station's own folder, which holds what the program folder holds on Windows.
    const QString station = qEnvironmentVariable(StationFolderVariable);
    return station.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(station).absolutePath();
}

QStringList SystemEnvironment::arguments() const
{
    return QCoreApplication::arguments().mid(1);
}

QString SystemEnvironment::variable(const QString &name) const
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QVariant SystemEnvironment::userValue(const QString &name) const
{
    return userSettings()->value(name);
}

void SystemEnvironment::setUserValue(const QString &name, const QVariant &value)
{
    userSettings()->setValue(name, value);
}

QString SystemEnvironment::systemUser() const
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

QString SystemEnvironment::stationName() const
{
    return QSysInfo::machineHostName();
}

} // namespace kivo
