#pragma once

#include "LeafReport.h"
#include "LeafStates.h"

namespace kivo {

namespace fb {
class Attachment;
}

// What the leaf report reads of one bank account: its books, the register's cheques of the
// account (deleted ones included) and its voided leaves, in one snapshot so that the three
// agree.
struct LeafReportData {
    QList<LeafStates::Book> books;
    QList<LeafStates::Cheque> cheques;
    QList<LeafStates::Void> voids;

    // The account's keys are compared as the ledger stores them: trimmed, in capitals.
    static LeafReportData read(fb::Attachment &attachment, const LeafReport::Account &account);

    // The account's books alone, by their first leaf.
    static QList<LeafStates::Book> booksOf(fb::Attachment &attachment, const LeafReport::Account &account);

    // The accounts that have books or cheques in the register, by bank, agency and account.
    static QList<LeafReport::Account> accounts(fb::Attachment &attachment);
};

} // namespace kivo
