#pragma once

#include "firebird/Attachment.h"

#include <QString>

namespace kivo {

class Environment;

// The installation settings: section [KIVO] of KIVO.INI, shared by every module of the
// suite, plus the module's own keys (database user and password, support site and contact).
// Read afresh by every caller; members carry the key names.
struct InstallSettings {
    QString Ano;                // working year, selects the year's database and data folder
    QString Servidor;           // "host[/port]"; empty for a local installation
    QString SO_Servidor = QStringLiteral("WINDOWS");
    QString Caminho_Base_Dados; // data root as the database server sees it, with its separator
    QString Diretorio_Servidor; // the same root as a station reaches it (server mode only)
    QString DLL = QStringLiteral("fbclient.DLL");
    QString TERMINAL_SERVICES = QStringLiteral("N");
    QString TERMINAL_SERVICES_INSTALL_KORVANE_CIDADE_KIVO_EXES = QStringLiteral("N");

    // Never shown, logged or put into a message.
    QString databaseUser = QStringLiteral("KRVKIVO8");
    QString databasePassword = QStringLiteral("quib");

    QString supportSite = QStringLiteral("www.korvane.com.br");
    QString supportContact = QStringLiteral("o Suporte Korvane (suporte@korvane.com.br)");

    // The KIVO.INI LocateInstallFile gives.
    static InstallSettings read(const Environment &environment);
    // A given settings file; a missing file gives the defaults.
    static InstallSettings readFile(const QString &path);

    bool serverMode() const { return !Servidor.isEmpty(); }
    // Separator of the database server's paths: "/" only for exactly "LINUX".
    QChar serverSeparator() const;
    // "KIVO" + Ano + ".FDB".
    QString databaseFileName() const;
    // Connection parameters for a database location, with this installation's client
    // library, user and password, character set WIN1252 and dialect 3.
    fb::ConnectionParams connectionParams(const QString &database) const;
};

} // namespace kivo
