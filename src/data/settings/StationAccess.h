#pragma once

#include <QString>

namespace kivo {

class Environment;

// What keeps the user of this process out of the station, told before the engine's own
// refusal (which would only say that the database was not found). Each gives an empty text
// when nothing is in the way.
namespace StationAccess {

// The station's settings file `path` exists but this user may not read it, or may not enter a
// folder on its way: names the file and the group that reads it.
QString unreadableSettings(const QString &path);

// A local database opened by the embedded engine, whose lock folder (FIREBIRD_LOCK, by
// default the one Debian's Firebird server makes) this user may not write: names the folder
// and its group.
QString lockFolderRefused(const Environment &environment);

} // namespace StationAccess
} // namespace kivo
