/*
 * Tests how install settings become folders. installFolder maps a folder kind ("B", "D", "RTM") to
 * a path built from the server, its operating system, the database path and the server directory.
 * userSettingsFolder builds a per-user folder under APPDATA for terminal-server stations.
 * LocateSettingsFolder, LocateInstallFile and InstallSettings::read decide which copy of a
 * settings file is used, copying it once to the user folder when terminal services are switched
 * on. The StationTest fixture lays out a program folder and an APPDATA folder in a temporary root
 * and points a test environment at them, so every lookup reads real files.
 */
#include "settings/IniFile.h"
#include "settings/InstallSettings.h"
#include "settings/LocateSettingsFolder.h"
#include "settings/ResolveInstallPath.h"

#include "Error.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

// Fixes the year at 2018, so data folders end in "ARQ2018". A null so leaves SO_Servidor at its
// default, which MissingSettingsFileGivesDefaults shows to be "WINDOWS".
InstallSettings settings(const char *servidor, const char *so, const char *caminho,
                         const char *diretorio)
{
    InstallSettings s;
    s.Ano = QStringLiteral("2018");
    s.Servidor = QString::fromUtf8(servidor);
    if (so)
        s.SO_Servidor = QString::fromUtf8(so);
    s.Caminho_Base_Dados = QString::fromUtf8(caminho);
    s.Diretorio_Servidor = QString::fromUtf8(diretorio);
    return s;
}

TEST(InstallFolder, FollowsTheRulesOfEachKindAndMode)
{
    // No operating system is given, so the server counts as Windows. Kind "B" gives "server:" plus
    // the database path plus "ARQ2018\", with backslashes whatever the station's separator.
    const InstallSettings windowsServer =
        settings("db01/3055", nullptr, "D:\\KIVO_8\\CIDADES\\EXEMPLO\\", "K:\\EXEMPLO\\");
    // For a Linux server only "B" ends in "/", as in "db01:/srv/kivo/ARQ2018/"; "D" and "RTM" sit
    // under the server directory with "\".
    const InstallSettings linuxServer = settings("db01", "LINUX", "/srv/kivo/", "\\\\db01\\kivo\\");
    // "linux" in lower case is not taken as Linux, so the server counts as Windows and "B" ends in
    // "\" even on a "/" station.
    const InstallSettings lowerLinux = settings("db01", "linux", "/srv/kivo/", "K:\\");
    // An empty server means a local database: the server directory is ignored, and "B" and "D"
    // both give the database path plus "ARQ2018" and the station's separator.
    const InstallSettings local = settings("", "LINUX", "/srv/kivo/", "K:\\ignorado\\");
    struct Case {
        const InstallSettings *settings;
        const char *kind;
        char station;
        const char *expected;
    } cases[] = {
        {&windowsServer, "B", '\\', "db01/3055:D:\\KIVO_8\\CIDADES\\EXEMPLO\\ARQ2018\\"},
        {&windowsServer, "b", '/', "db01/3055:D:\\KIVO_8\\CIDADES\\EXEMPLO\\ARQ2018\\"},
        {&windowsServer, "D", '\\', "K:\\EXEMPLO\\ARQ2018\\"},
        {&windowsServer, "rtm", '\\', "K:\\EXEMPLO\\RTM\\"},
        // A Linux server: only "B" takes the server's separator.
        {&linuxServer, "B", '\\', "db01:/srv/kivo/ARQ2018/"},
        {&linuxServer, "D", '\\', "\\\\db01\\kivo\\ARQ2018\\"},
        {&linuxServer, "RTM", '\\', "\\\\db01\\kivo\\RTM\\"},
        {&lowerLinux, "B", '/', "db01:/srv/kivo/ARQ2018\\"}, // only upper-case LINUX counts
        // Local: "B" and "D" are the same folder, in the station's form.
        {&local, "B", '/', "/srv/kivo/ARQ2018/"},
        {&local, "D", '/', "/srv/kivo/ARQ2018/"},
        {&local, "RTM", '/', "/srv/kivo/RTM/"},
        {&local, "B", '\\', "/srv/kivo/ARQ2018\\"},
        {&local, "X", '/', ""},
        {&windowsServer, "", '\\', ""},
    };
    // Kinds match without regard to case ("b", "rtm"); an unknown kind ("X") or an empty one gives
    // an empty string.
    for (const Case &c : cases)
        EXPECT_EQ(installFolder(*c.settings, QString::fromLatin1(c.kind), QLatin1Char(c.station)),
                  QString::fromUtf8(c.expected))
            << c.kind << " " << c.expected;
}

TEST(UserSettingsFolder, BuildsThePerUserFolderOfATerminalServer)
{
    // APPDATA and the domain are trimmed, and a blank APPDATA gives "". StationTest shows that
    // case falls back to the program folder.
    struct Case {
        const char *program;
        char station;
        const char *appData, *domain;
        bool perInstallation;
        const char *expected;
    } cases[] = {
        {"C:\\KIVO\\EXEMPLO\\Cheque\\", '\\', "  ", "", true, ""},
        {"C:\\KIVO\\EXEMPLO\\Cheque\\", '\\', " C:\\Users\\ana\\AppData ", "", false,
         "C:\\Users\\ana\\AppData\\Korvane\\KIVO_8\\"},
        // The folder holding the program's folder names the installation; blanks become "_".
        {"C:\\KIVO 8\\CIDADE NOVA\\Cheque\\", '\\', "C:\\Users\\ana", "", true,
         "C:\\Users\\ana\\Korvane\\CIDADE_NOVA\\KIVO_8\\"},
        {"C:\\KIVO\\EXEMPLO\\Cheque\\", '\\', "C:\\Users\\ana", " dckorvane ", false,
         "C:\\Users\\ana\\Korvane\\EXEMPLO\\KIVO_8\\"},
        {"C:\\KIVO\\EXEMPLO\\Cheque\\", '\\', "C:\\Users\\ana", "OUTRO", false,
         "C:\\Users\\ana\\Korvane\\KIVO_8\\"},
        // APPDATA with "/" makes every separator "/".
        {"C:\\KIVO\\EXEMPLO\\Cheque\\", '\\', "C:/Users/ana", "", true,
         "C:/Users/ana/Korvane/EXEMPLO/KIVO_8/"},
        {"/opt/kivo/Cidade/Cheque/", '/', "/home/ana/.dados", "", true,
         "/home/ana/.dados/Korvane/Cidade/KIVO_8/"},
        // Short program folders: no installation name.
        {"C:\\", '\\', "C:\\Users\\ana", "", true, "C:\\Users\\ana\\Korvane\\KIVO_8\\"},
        {"/Cheque/", '/', "/home/ana", "", true, "/home/ana/Korvane/KIVO_8/"},
    };
    // Trace for "C:\KIVO 8\CIDADE NOVA\Cheque\" with the switch on: the folder above the program's
    // folder is "CIDADE NOVA". It becomes "CIDADE_NOVA" between the fixed parent folder and
    // "KIVO_8\". The domain in the fourth case adds the installation name even with the switch
    // off; "OUTRO" does not. A program folder with no parent folder adds no name.
    for (const Case &c : cases)
        EXPECT_EQ(userSettingsFolder(QString::fromUtf8(c.program), QLatin1Char(c.station),
                                     QString::fromUtf8(c.appData), QString::fromUtf8(c.domain),
                                     c.perInstallation),
                  QString::fromUtf8(c.expected))
            << c.program << " " << c.appData;
}

// A program folder and a user's APPDATA on disk.
class StationTest : public ::testing::Test {
protected:
    // The program folder is root/Cidade/Cheque, so the installation name taken from its parent is
    // "Cidade", which userFolder(true) expects.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath("Cidade/Cheque"));
        programFolder = root.filePath("Cidade/Cheque") + "/";
        appData = root.filePath("appdata");
        environment.setProgramFolder(root.filePath("Cidade/Cheque"));
        environment.setVariable("APPDATA", appData);
    }
    // Writes the settings file of the program folder, the one a terminal-server station copies
    // from.
    void writeKivoIni(const QString &lines) const { writeFile(programFolder + "KIVO.INI", lines); }
    static void writeFile(const QString &path, const QString &text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Latin-1 bytes, one byte per character, as the settings files are read.
        f.write(text.toLatin1());
    }
    // The two per-user locations under APPDATA: without, or with, the installation sub-folder
    // "Cidade".
    QString userFolder(bool perInstallation = false) const
    {
        return appData + (perInstallation ? "/Korvane/Cidade/KIVO_8/" : "/Korvane/KIVO_8/");
    }

    QTemporaryDir root;
    QString programFolder, appData;
    test::TestEnvironment environment;
};

TEST_F(StationTest, WithoutTerminalServicesSettingsStayInTheProgramFolder)
{
    // None of these values turns terminal services on, so the program folder is used and no user
    // folder is ever made. The next test shows " S " does, so the flag is trimmed but not
    // case-folded.
    for (const char *flag : {"N", "s", "SIM", ""}) {
        writeKivoIni(QString("[KIVO]\r\nAno=2020\r\nTERMINAL_SERVICES=%1\r\n").arg(flag));
        EXPECT_EQ(LocateSettingsFolder(environment, "KIVO.INI"), programFolder) << flag;
    }
    EXPECT_FALSE(QDir(appData).exists());
    EXPECT_EQ(InstallSettings::read(environment).Ano, "2020");
}

TEST_F(StationTest, TerminalServicesCopiesOnceAndKeepsTheUserCopy)
{
    writeKivoIni("[KIVO]\r\nAno=2020\r\nTERMINAL_SERVICES= S \r\n");
    // With the switch on, the file is copied into the user folder and that folder is returned.
    EXPECT_EQ(LocateSettingsFolder(environment, "KIVO.INI"), userFolder());
    EXPECT_TRUE(QFile::exists(userFolder() + "KIVO.INI"));

    // The copy is the station's from now on; the switches still come from the program folder.
    writeKivoIni("[KIVO]\r\nAno=2021\r\nTERMINAL_SERVICES=S\r\n"
                 "TERMINAL_SERVICES_INSTALL_KORVANE_CIDADE_KIVO_EXES=N\r\n");
    // The program folder's file now says 2021 but reads still give 2020, so the user copy is made
    // once and not refreshed.
    EXPECT_EQ(InstallSettings::read(environment).Ano, "2020");
    // Switching off in the user copy changes nothing, since the switches are read from the program
    // folder's file.
    IniFile(userFolder() + "KIVO.INI").writeString("KIVO", "TERMINAL_SERVICES", "N");
    EXPECT_EQ(LocateSettingsFolder(environment, "KIVO.INI"), userFolder());

    // Each installation of a shared server gets its own sub-folder.
    writeKivoIni("[KIVO]\r\nAno=2022\r\nTERMINAL_SERVICES=S\r\n"
                 "TERMINAL_SERVICES_INSTALL_KORVANE_CIDADE_KIVO_EXES=S\r\n");
    // The per-installation switch moves lookups to the "Cidade" sub-folder; the copy there is new,
    // so the year 2022 is read.
    EXPECT_EQ(LocateSettingsFolder(environment, "KIVO.INI"), userFolder(true));
    EXPECT_EQ(InstallSettings::read(environment).Ano, "2022");
}

TEST_F(StationTest, TerminalServicesFallsBackToTheProgramFolder)
{
    writeKivoIni("[KIVO]\r\nTERMINAL_SERVICES=S\r\n");
    // No ParamCheque.ini to copy yet.
    EXPECT_EQ(LocateSettingsFolder(environment, "ParamCheque.ini"), programFolder);
    // A user folder that cannot be made (a file is in the way).
    writeFile(root.filePath("ocupado"), "not a folder");
    environment.setVariable("APPDATA", root.filePath("ocupado"));
    // A plain file stands where the user folder must be made, so making it fails and the program
    // folder is used.
    EXPECT_EQ(LocateSettingsFolder(environment, "KIVO.INI"), programFolder);
    // No APPDATA at all.
    environment.setVariable("APPDATA", " ");
    // A blank APPDATA counts as none.
    EXPECT_EQ(LocateSettingsFolder(environment, "KIVO.INI"), programFolder);
}

TEST_F(StationTest, InstalledStationReadsTheKivoIniNamedApart)
{
    // The station folder holds a KIVO.INI of its own that a clerk may have put there: the
    // named file, which only the administrator writes, is the one read.
    writeKivoIni("[KIVO]\r\nAno=1999\r\nSenha_Base_Dados=trocada\r\n");
    // The environment variable KIVO_INI points to this file, outside the program folder.
    const QString named = root.filePath("etc/KIVO.INI");
    ASSERT_TRUE(QDir(root.path()).mkpath("etc"));
    writeFile(named, "[KIVO]\r\nAno=2024\r\nTERMINAL_SERVICES=N\r\n");
    environment.setVariable("KIVO_INI", named);
    EXPECT_EQ(InstallSettings::read(environment).Ano, "2024");
    // The named file holds no password, so the default comes back; the changed password in the
    // program folder's file is not read.
    EXPECT_EQ(InstallSettings::read(environment).databasePassword, "quib");
    // Terminal services are off in the named file, so station files stay in the program folder.
    EXPECT_EQ(LocateSettingsFolder(environment, "ParamCheque.ini"), programFolder);

    // On a terminal server the switches and the user's copy come from the named file too.
    writeFile(named, "[KIVO]\r\nAno=2025\r\nTERMINAL_SERVICES=S\r\n");
    // With the switch on in the named file, the install file becomes the user copy, and the year
    // 2025 shows the copy was taken from the named file.
    EXPECT_EQ(LocateInstallFile(environment), userFolder() + "KIVO.INI");
    EXPECT_EQ(InstallSettings::read(environment).Ano, "2025");
}

TEST_F(StationTest, ResolvesTheDatabaseLocationAndMakesTheReportFolder)
{
    // The database path with a trailing "/", as the folder names are appended to it directly.
    const QString data = root.filePath("dados") + "/";
    // The key "ano" is found in lower case; year 2024 gives "ARQ2024/KIVO2024.FDB" under the
    // database path.
    writeKivoIni(QString("[KIVO]\r\nano=2024\r\nCaminho_Base_Dados=%1\r\n").arg(data));
    EXPECT_EQ(databaseLocation(environment), data + "ARQ2024/KIVO2024.FDB");
    // No server, so kind "d" follows the local rule and gives the same folder as "B".
    EXPECT_EQ(ResolveInstallPath(environment, "d"), data + "ARQ2024/");
    EXPECT_FALSE(QDir(data + "RTM").exists());
    // Resolving "RTM" makes the folder on disk, which databaseLocation and the "D" lookup above
    // did not.
    EXPECT_EQ(ResolveInstallPath(environment, "Rtm"), data + "RTM/");
    EXPECT_TRUE(QDir(data + "RTM").exists());

    // Settings are read afresh: a changed year takes effect at once.
    // ...and the file is found whatever the case of its name.
    ASSERT_TRUE(QFile::rename(programFolder + "KIVO.INI", programFolder + "Kivo.ini"));
    // The file has been renamed to "Kivo.ini" and is found anyway; after the write, the next
    // lookup gives 2025, so the settings are not cached between calls.
    IniFile(IniFile::pathIn(programFolder, "KIVO.INI")).writeString("KIVO", "Ano", "2025");
    EXPECT_EQ(databaseLocation(environment), data + "ARQ2025/KIVO2025.FDB");
}

TEST_F(StationTest, ReportFolderThatCannotBeMadeIsAnError)
{
    // A plain file named "arquivo" stands where the database folder should be, so "RTM" beneath it
    // cannot be made.
    writeFile(root.filePath("arquivo"), "x");
    const QString blocked = root.filePath("arquivo") + "/";
    writeKivoIni(QString("[KIVO]\r\nCaminho_Base_Dados=%1\r\n").arg(blocked));
    try {
        ResolveInstallPath(environment, "RTM");
        FAIL() << "no error";
    } catch (const Error &e) {
        // The message ends with the full folder path that was asked for, trailing "/" included.
        EXPECT_EQ(e.message(), "Não é possível criar o diretório: " + blocked + "RTM/");
    }
}

TEST_F(StationTest, MissingSettingsFileGivesDefaults)
{
    // No settings file exists anywhere, so every value is a default.
    const InstallSettings s = InstallSettings::read(environment);
    EXPECT_EQ(s.SO_Servidor, "WINDOWS");
    EXPECT_EQ(s.DLL, "fbclient.DLL");
    EXPECT_EQ(s.databaseUser, "KRVKIVO8");
    EXPECT_EQ(s.databasePassword, "quib");
    // With no year, the year is empty: the file name is "KIVO.FDB" and the data folder "ARQ/".
    EXPECT_EQ(s.databaseFileName(), "KIVO.FDB");
    // With an empty database path and no server, the folder comes out relative.
    EXPECT_EQ(ResolveInstallPath(environment, "B"), "ARQ/");
}

TEST_F(StationTest, DatabaseAccountComesFromTheSettings)
{
    // "DLL=" is present but empty; the account keys replace the default user and password.
    writeKivoIni("[KIVO]\r\nDLL=\r\nUsuario_Base_Dados=TESOURARIA\r\nSenha_Base_Dados=s3gr3d0\r\n");
    const fb::ConnectionParams p = InstallSettings::read(environment).connectionParams("x.fdb");
    EXPECT_EQ(p.user, "TESOURARIA");
    EXPECT_EQ(p.password, "s3gr3d0");
    // The character set is fixed, and the database is the name passed to connectionParams, not one
    // from the file.
    EXPECT_EQ(p.charset, "WIN1252");
    EXPECT_EQ(p.database, "x.fdb");
}

} // namespace
