#pragma once

#include "firebird/Statement.h"

#include <QString>
#include <optional>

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
// A statement on a table of this module's own, prepared in `transaction`; nothing when the
// database lacks the table or the user may not reach it.
std::optional<fb::Statement> prepareIfPresent(fb::Transaction &transaction, const QString &sql);

} // namespace kivo
