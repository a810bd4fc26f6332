/*
 * Decides where the station's settings files are read and written: the program folder, or on a
 * terminal server a per-user copy under APPDATA. LocateSettingsFolder reads the two switches from
 * the station's KIVO.INI, builds the user folder with userSettingsFolder and makes the copy the
 * first time. LocateInstallFile turns the chosen folder into a file path, and keeps the KIVO_INI
 * variable's file when the program folder was chosen. A failure at any of these steps falls back
 * to the program folder.
 */
#include "LocateSettingsFolder.h"

#include "IniFile.h"
#include "context/Environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kivo {

QString programFolderOf(const Environment &environment)
{
    QString folder = QDir::toNativeSeparators(environment.programFolder());
    // The trailing separator is guaranteed so that callers can compare the result with
    // LocateSettingsFolder's answer and append file names directly.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString userSettingsFolder(const QString &programFolder, QChar stationSeparator,
                           const QString &appData, const QString &userDomain,
                           bool perInstallation)
{
    const QString base = appData.trimmed();
    if (base.isEmpty())
        return {};
    // A forward slash anywhere in APPDATA makes the whole folder use '/'; otherwise it uses '\'.
    const QChar sep = base.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    QString folder = base + sep + QStringLiteral("Korvane") + sep;
    // The domain test ignores case and surrounding spaces; either it or the per-installation
    // switch adds the installation's name to the folder.
    if (userDomain.trimmed().toUpper() == QLatin1String("DCKORVANE") || perInstallation) {
        // Several installations on one server: the folder that holds the program's folder
        // names the installation ("...\CIDADE\KIVO_8\" -> "CIDADE").
        QString program = programFolder;
        const QStringList parts = program.replace(QLatin1Char(' '), QLatin1Char('_'))
                                      .trimmed()
                                      .split(stationSeparator);
        // Because programFolder ends with the separator, split leaves an empty last part, so the
        // installation name is third from the end. Spaces become underscores first, so "C:\MY
        // CITY\KIVO_8\" gives "MY_CITY". Two parts or fewer add nothing.
        if (parts.size() > 2) {
            const QString installation = parts.at(parts.size() - 3).trimmed();
            if (!installation.isEmpty())
                folder += installation + sep;
        }
    }
    return folder + QStringLiteral("KIVO_8") + sep;
}

namespace {
const QString InstallFileName = QStringLiteral("KIVO.INI");

// The station's own copy of `fileName`, from which a terminal server's user copy is made.
QString stationFilePath(const Environment &environment, const QString &fileName)
{
    // KIVO.INI itself comes from the KIVO_INI variable's file when that is set; any other file
    // comes from the program folder.
    return fileName.compare(InstallFileName, Qt::CaseInsensitive) == 0
        ? stationInstallFilePath(environment)
        : IniFile::pathIn(programFolderOf(environment), fileName);
}
} // namespace

QString stationInstallFilePath(const Environment &environment)
{
    const QString named = environment.variable(QString::fromLatin1(InstallFileVariable));
    return named.isEmpty() ? IniFile::pathIn(programFolderOf(environment), InstallFileName) : named;
}

QString LocateInstallFile(const Environment &environment)
{
    const QString folder = LocateSettingsFolder(environment, InstallFileName);
    // Equality with the program folder means no user copy was chosen; only otherwise is the file
    // looked up in the returned folder.
    return folder == programFolderOf(environment) ? stationInstallFilePath(environment)
                                                  : IniFile::pathIn(folder, InstallFileName);
}

QString LocateSettingsFolder(const Environment &environment, const QString &fileName)
{
    const QString programFolder = programFolderOf(environment);
    // The switches always come from the station's file, never from a user's copy.
    const IniFile shared(stationInstallFilePath(environment));
    const QString kivo = QStringLiteral("KIVO");
    // Only exactly "S" switches to user copies; "s", "N" or an absent key keep the program folder.
    if (shared.readString(kivo, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed()
        != QLatin1String("S"))
        return programFolder;
    const bool perInstallation =
        shared.readString(kivo, QStringLiteral("TERMINAL_SERVICES_INSTALL_KORVANE_CIDADE_KIVO_EXES"),
                          QStringLiteral("N"))
            .trimmed()
        == QLatin1String("S");

    const QString userFolder =
        userSettingsFolder(programFolder, QDir::separator(), environment.variable(QStringLiteral("APPDATA")),
                           environment.variable(QStringLiteral("USERDOMAIN")), perInstallation);
    if (userFolder.isEmpty())
        return programFolder;

    // The user's copy, once made, is the station's copy: it is never refreshed.
    if (!QFileInfo(IniFile::pathIn(userFolder, fileName)).isFile()) {
        // mkpath also succeeds when the folder already exists, so only a real failure to create it
        // falls back.
        if (!QDir().mkpath(userFolder))
            return programFolder;
        // QFile::copy fails when the station's file is missing, and then no user copy is made.
        if (!QFile::copy(stationFilePath(environment, fileName), userFolder + fileName))
            return programFolder;
    }
    // The copy is checked again so that the user folder is answered only when its file is really
    // there.
    return QFileInfo(IniFile::pathIn(userFolder, fileName)).isFile() ? userFolder : programFolder;
}

} // namespace kivo
