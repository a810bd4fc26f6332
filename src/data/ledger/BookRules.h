#pragma once

#include "ChequeBook.h"

#include <QList>
#include <QSet>

namespace kivo {

// Whether a book may be saved or deleted, given the other books of its account and the
// account's consumed leaves (in the register, live or deleted, or voided). Each function
// returns the Portuguese refusal, or an empty text when the change is allowed.
struct BookRules {
    // A new book, or `original` edited into `edited`.
    static QString refusalToSave(const ChequeBook &edited, const std::optional<ChequeBook> &original,
                                 const QList<ChequeBook> &accountBooks, const QSet<int> &consumed);
    static QString refusalToDelete(const ChequeBook &book, const QSet<int> &consumed);
    // A range of leaves to void: within the book, and none of them consumed.
    static QString refusalToVoid(const ChequeBook &book, int first, int last, const QSet<int> &consumed);
};

} // namespace kivo
