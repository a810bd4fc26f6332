#pragma once

#include <QString>

namespace kivo {

class DatabaseError;

// How the recording of a printed cheque tells the failures of the database apart.

// Another station held a row longer than the recording's lock timeout.
bool isLockTimeout(const DatabaseError &error);
// Another station's transaction held the cheque's key row and ended with it: it recorded
// the cheque.
bool isConcurrentClaim(const DatabaseError &error);
// A table of this module's own that the database does not have yet, or that the user may
// not reach (a database not yet upgraded).
bool isMissingObject(const DatabaseError &error);

} // namespace kivo
