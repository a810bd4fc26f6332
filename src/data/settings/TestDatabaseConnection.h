#pragma once

#include "firebird/Attachment.h"

#include <QString>
#include <optional>

namespace kivo {

class Environment;

// The connection to `fileName` in the folder ResolveInstallPath("B"), with the installation's
// client library, user and password; empty on any error, which is not shown: its text goes to
// `failure` when given (the engine's reason: no file, the file held by another program, no
// access to the engine's lock folder, ...).
std::optional<fb::Attachment> OpenDatabaseConnection(const Environment &environment, const QString &fileName,
                                                     QString *failure = nullptr);

// True when that connection opens; it is closed again.
bool TestDatabaseConnection(const Environment &environment, const QString &fileName);

} // namespace kivo
