#pragma once

#include <QString>

namespace kivo {

class Environment;

// True when a connection to `fileName` in the folder ResolveInstallPath("B") opens, with the
// installation's client library, user and password; false on any error, which is not shown.
bool TestDatabaseConnection(const Environment &environment, const QString &fileName);

} // namespace kivo
