#pragma once

#include "TestEnvironment.h"

#include <QString>
#include <QTemporaryDir>

namespace kivo::test {

// A station's installation in a temporary folder, removed with the object:
//   programa/KIVO.INI         [KIVO] Ano, Caminho_Base_Dados (local mode), DLL, TERMINAL_SERVICES=N
//   programa/ParamCheque.ini  an empty [Cheque] section
//   dados/RTM/, dados/ARQ<year>/KIVO<year>.FDB (a copy of the embedded test database)
// environment() is a station started by the suite: that program folder, argument "ok".
class TempInstallation {
public:
    struct Options {
        int year = 2024;
        bool withDatabase = true;
    };
    TempInstallation();
    explicit TempInstallation(Options options);

    TestEnvironment &environment() { return m_environment; }

    QString programFolder() const;  // without trailing separator, as Environment gives it
    QString dataRoot() const;       // with trailing "/"
    QString kivoIni() const;
    QString paramChequeIni() const;
    QString databasePath() const;   // where the database is (or would be)
    int year() const { return m_year; }

    // Sets a key of section [KIVO] of KIVO.INI.
    void setKivoValue(const QString &key, const QString &value);

private:
    QTemporaryDir m_root;
    int m_year;
    TestEnvironment m_environment;
};

} // namespace kivo::test
