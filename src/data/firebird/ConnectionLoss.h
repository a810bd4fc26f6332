#pragma once

#include "DatabaseError.h"

namespace kivo::fb {

// The failure of a connection whose server stopped or whose network broke: the work in
// progress is lost, what was committed before is not, and a new connection is needed.
bool isConnectionLoss(const DatabaseError &error);

// What the user is told when it happens.
QString connectionLossMessage();

// A lost connection that could not be opened again. It carries connectionLossMessage and no
// server code, so that the error reporting shows that text; isConnectionLoss knows it.
class ConnectionLost : public DatabaseError {
public:
    explicit ConnectionLost(int sqlCode = 0) : DatabaseError(connectionLossMessage(), {}, sqlCode) {}
};

} // namespace kivo::fb
