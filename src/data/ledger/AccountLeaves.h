#pragma once

#include "ChequeBook.h"
#include "LeafNumber.h"

#include <QList>
#include <QSet>

namespace kivo {

namespace fb {
class Transaction;
}

// What the ledger and the register say of one bank account's leaves: its books, in the
// order of their first leaf, and its consumed leaves (a register cheque of that number,
// live or deleted, or a void). Read in the caller's transaction.
struct AccountLeaves {
    LeafKey account; // bank, agency and account as stored; no cheque
    QList<ChequeBook> books;
    QSet<int> consumed;
    QSet<int> voided;

    static AccountLeaves read(fb::Transaction &transaction, const QString &bank, const QString &agency,
                              const QString &account);
    // The books only (no look into the register).
    static QList<ChequeBook> booksOf(fb::Transaction &transaction, const LeafKey &account);
    std::optional<ChequeBook> bookOf(int leaf) const;
};

} // namespace kivo
