#pragma once

#include <QString>

namespace kivo {

// How the lines of a payment order (CHEQORD) make up its cheques, as SQL conditions and values
// over a line alias: the lines of one order and account that carry one number are one cheque,
// worth their sum; a line without a number (none, '' or '0', as the queue reads them) is a
// cheque of its own. The loads, the print's write-back and the queue read cheques this way.
class OrderCheques {
public:
    // The line carries a cheque number.
    static QString numbered(const QString &line);
    // The value of the line's cheque.
    static QString value(const QString &line);
    // The line is the first (lowest CHEQORD) of its cheque.
    static QString isFirstLine(const QString &line);
    // The lines (alias `paid`) that `line`'s cheque pays, `line` among them: a join condition.
    static QString paysLine(const QString &line, const QString &paid);
};

} // namespace kivo
