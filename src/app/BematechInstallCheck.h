#pragma once

#include <QString>
#include <QStringList>

namespace kivo {

struct DeviceSettings;
class Environment;

// Whether the station's Bematech library and its settings file "BEMADP32.INI" are
// installed: looked for, without regard to the case of their names, in the program folder
// and then in the system's library folders. A station whose Bematech library is the
// simulated device needs neither. Returns the message that names the missing file, or an
// empty text when nothing is missing.
QString missingBematechFiles(const DeviceSettings &settings, const Environment &environment);

// The system's library folders, in search order.
QStringList systemLibraryFolders(const Environment &environment);

} // namespace kivo
