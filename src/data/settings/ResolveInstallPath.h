#pragma once

#include <QChar>
#include <QString>

namespace kivo {

class Environment;
struct InstallSettings;

// The folder of a kind, with trailing separator, from KIVO.INI read afresh:
//   "B"   the year's data folder as the database server sees it (the database file's place);
//   "D"   the year's data folder as this station reaches it (files written for reports);
//   "RTM" the folder of report files, created when missing (kivo::Error when it cannot be).
// Kinds match without regard to case; any other kind gives the empty text.
QString ResolveInstallPath(const Environment &environment, const QString &kind);

// The same folders without touching the disk. A folder this station reaches ends with the
// station's separator; "B" of a server keeps the server's.
QString installFolder(const InstallSettings &settings, const QString &kind, QChar stationSeparator);

// Where the module's database is: ResolveInstallPath("B") + "KIVO" + Ano + ".FDB".
QString databaseLocation(const Environment &environment);

} // namespace kivo
