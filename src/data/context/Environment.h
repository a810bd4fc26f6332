#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kivo {

// What the program learns from the station it runs on.
class Environment {
public:
    virtual ~Environment() = default;

    // Folder of the running program file, absolute, in Qt's "/" form, without a trailing separator.
    virtual QString programFolder() const = 0;

    // Command-line arguments after the program name.
    virtual QStringList arguments() const = 0;

    // An environment variable; empty when not set.
    virtual QString variable(const QString &name) const = 0;

    // Values under the current user's key "Software\KIVO8" (MULT, EMPRESA, ...).
    virtual QVariant userValue(const QString &name) const = 0;
    virtual void setUserValue(const QString &name, const QVariant &value) = 0;

    // Who is logged on to the station's system and the station's name: the ledger records
    // them beside the database user with every event of a cheque.
    virtual QString systemUser() const = 0;
    virtual QString stationName() const = 0;
};

// The running process: QCoreApplication, the process environment and the user's settings
// (the registry on Windows, ~/.config/KIVO8.ini elsewhere). The program folder is the
// station folder named by KIVO_PASTA_ESTACAO when it is set (an installed program, whose
// own folder belongs to the system), else the folder of the program file.
class SystemEnvironment final : public Environment {
public:
    static constexpr const char *StationFolderVariable = "KIVO_PASTA_ESTACAO";

    QString programFolder() const override;
    QStringList arguments() const override;
    QString variable(const QString &name) const override;
    QVariant userValue(const QString &name) const override;
    void setUserValue(const QString &name, const QVariant &value) override;
    QString systemUser() const override;
    QString stationName() const override;
};

} // namespace kivo
