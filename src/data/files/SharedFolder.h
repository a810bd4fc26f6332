#pragma once

#include <QString>

namespace kivo {

// Makes a folder the station's users share, with every missing folder above it. Each folder
// made here gets the group's read, write and search permissions whatever the user's umask:
// a spool first made by one clerk is written by the next one. Existing folders keep theirs.
// Returns false when the folder could not be made.
bool makeSharedFolder(const QString &path);

} // namespace kivo
