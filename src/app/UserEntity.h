#pragma once

#include <QString>

namespace kivo {

// The entity of the user's key (EMPRESA), which every cheque the user records carries. Without
// a whole number there the register would get entity 0 for every cheque, so the user is told
// what sets it, and issuing waits for it.
struct UserEntity {
    // Empty when `code` is an entity code; otherwise what the user is told.
    static QString missingMessage(const QString &code);
};

} // namespace kivo
