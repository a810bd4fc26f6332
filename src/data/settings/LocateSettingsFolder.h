#pragma once

#include <QChar>
#include <QString>

namespace kivo {

class Environment;

// The folder (with trailing separator) in which the station's settings file `fileName`
// ("KIVO.INI", "ParamCheque.ini") is read and written. Normally the program folder; on a
// terminal server, the user's own copy under APPDATA, made from the program folder's file
// the first time. Falls back silently to the program folder when the copy cannot be made.
QString LocateSettingsFolder(const Environment &environment, const QString &fileName);

// The user's settings folder of a terminal server: APPDATA + "Korvane" [+ the name of the
// folder holding the program's folder] + "KIVO_8", with APPDATA's separator; empty when
// APPDATA is empty. `programFolder` ends with `stationSeparator`.
QString userSettingsFolder(const QString &programFolder, QChar stationSeparator,
                           const QString &appData, const QString &userDomain,
                           bool perInstallation);

// The variable naming the station's KIVO.INI where it does not live in the program folder: an
// installed station keeps it where its users cannot change, replace or delete it.
inline constexpr const char *InstallFileVariable = "KIVO_INI";

// The station's KIVO.INI: the file named by KIVO_INI, else the one of the program folder.
QString stationInstallFilePath(const Environment &environment);

// The KIVO.INI the program reads: the station's, or on a terminal server the user's copy.
QString LocateInstallFile(const Environment &environment);

// The program folder in the station's own form, with trailing separator.
QString programFolderOf(const Environment &environment);

} // namespace kivo
