#pragma once

#include "LeafStates.h"

namespace kivo {

// What the leaf report's screen asks for, read from its fields: an account, then one of its
// books, or a period whose ends may each be left blank (open). A book makes the period moot.
class LeafReportRequest {
public:
    enum class Field { None, Account, From, To };

    struct Result {
        Field invalid = Field::None; // the field to fix, with its message
        QString message;
        LeafStates::Scope scope;
        bool ok() const { return invalid == Field::None; }
    };

    static Result read(bool accountChosen, std::optional<int> bookId, const QString &from, const QString &to);
};

} // namespace kivo
