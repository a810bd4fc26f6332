#pragma once

#include "AccountLeaves.h"

#include <QString>

namespace kivo {

namespace fb {
class Attachment;
}

// The books of leaves of the accounts (CHEQUE_TALAO): each change is checked by BookRules
// against the account's other books and consumed leaves read in the same transaction, and
// saved whole or not at all. A refusal is returned as its Portuguese text; empty when saved.
class ChequeBooks {
public:
    explicit ChequeBooks(fb::Attachment &attachment) : m_attachment(attachment) {}

    QList<ChequeBook> of(const QString &bank, const QString &agency, const QString &account);
    AccountLeaves leavesOf(const QString &bank, const QString &agency, const QString &account);
    // A new book (id 0) gets its number from the database, written back into `book`.
    QString save(ChequeBook &book);
    QString remove(const ChequeBook &book);

private:
    fb::Attachment &m_attachment;
};

} // namespace kivo
