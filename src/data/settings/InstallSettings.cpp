/*
 * Builds the installation settings from section [KIVO] of the located settings file, then derives
 * from them the server's path separator, the year's database file name and the connection
 * parameters. readFile reads the section once through IniFile::readSection, whose keys are lower
 * case, so each key name is lowered before the lookup. A key absent from the file keeps the
 * member's default from the struct.
 */
#include "InstallSettings.h"

#include "IniFile.h"
#include "LocateSettingsFolder.h"
#include "firebird/FirebirdClient.h"

namespace kivo {

namespace {
const QString Section = QStringLiteral("KIVO");
} // namespace

InstallSettings InstallSettings::read(const Environment &environment)
{
    return readFile(LocateInstallFile(environment));
}

InstallSettings InstallSettings::readFile(const QString &path)
{
    const QHash<QString, QString> values = IniFile(path).readSection(Section);
    InstallSettings s;
    const auto read = [&](const char *key, QString &member) {
        // The member's current value is the fallback, so an absent key leaves the default in
        // place, while a present key replaces it even when its value is empty.
        member = values.value(QString::fromLatin1(key).toLower(), member);
    };
    read("Ano", s.Ano);
    read("Servidor", s.Servidor);
    read("SO_Servidor", s.SO_Servidor);
    read("Caminho_Base_Dados", s.Caminho_Base_Dados);
    read("Diretorio_Servidor", s.Diretorio_Servidor);
    read("DLL", s.DLL);
    read("TERMINAL_SERVICES", s.TERMINAL_SERVICES);
    read("TERMINAL_SERVICES_INSTALL_KORVANE_CIDADE_KIVO_EXES",
         s.TERMINAL_SERVICES_INSTALL_KORVANE_CIDADE_KIVO_EXES);
    read("Usuario_Base_Dados", s.databaseUser);
    read("Senha_Base_Dados", s.databasePassword);
    read("Site_Suporte", s.supportSite);
    read("Contato_Suporte", s.supportContact);
    return s;
}

QChar InstallSettings::serverSeparator() const
{
    // The comparison is exact and case-sensitive, so a lower-case "linux" still gives the
    // backslash.
    return SO_Servidor == QLatin1String("LINUX") ? QLatin1Char('/') : QLatin1Char('\\');
}

QString InstallSettings::databaseFileName() const
{
    // With Ano "2024" this gives "KIVO2024.FDB"; an empty Ano gives "KIVO.FDB".
    return QStringLiteral("KIVO") + Ano + QStringLiteral(".FDB");
}

fb::ConnectionParams InstallSettings::connectionParams(const QString &database) const
{
    fb::ConnectionParams params;
    params.libraryFile = fb::FirebirdClient::libraryFileFor(DLL);
    params.database = database;
    params.user = databaseUser;
    params.password = databasePassword;
    params.charset = QStringLiteral("WIN1252");
    params.dialect = 3;
    return params;
}

} // namespace kivo
