#pragma once

#include <QString>

namespace kivo {

class DatabaseError;

namespace fb {

// The failure of a connection whose server stopped or whose network broke: the work in
// progress is lost, what was committed before is not, and a new connection is needed.
bool isConnectionLoss(const DatabaseError &error);

// What the user is told when it happens.
QString connectionLossMessage();

} // namespace fb
} // namespace kivo
