/*
 * Reads and changes an account's cheque books, each call in its own transaction. Reads use a
 * read-only committed transaction. save and remove use a read-write one: they read the account's
 * books and consumed leaves in it, check the change with BookRules, and only then write and
 * commit. A refusal returns before commit, leaving the transaction to be rolled back when it goes
 * out of scope.
 */
#include "ChequeBooks.h"

#include "BookRules.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"

namespace kivo {

namespace {

QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// Notes are trimmed and cut to 200 characters; blank notes become NULL.
QVariant textOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed.left(200));
}

} // namespace

QList<ChequeBook> ChequeBooks::of(const QString &bank, const QString &agency, const QString &account)
{
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    QList<ChequeBook> books = AccountLeaves::booksOf(transaction, LeafKey::of(bank, agency, account, QString()));
    transaction.commit();
    return books;
}

AccountLeaves ChequeBooks::leavesOf(const QString &bank, const QString &agency, const QString &account)
{
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    AccountLeaves leaves = AccountLeaves::read(transaction, bank, agency, account);
    transaction.commit();
    return leaves;
}

QString ChequeBooks::save(ChequeBook &book)
{
    fb::Transaction transaction = m_attachment.begin();
    const AccountLeaves leaves = AccountLeaves::read(transaction, book.bank, book.agency, book.account);
    std::optional<ChequeBook> original;
    for (const ChequeBook &stored : leaves.books)
        if (stored.id == book.id)
            original = stored;
    // A nonzero id not found among the account's books means the book is gone, or is not in the
    // account the book names.
    if (book.id != 0 && !original)
        return QStringLiteral("O talão não existe mais: outra estação o excluiu.");
    if (const QString refusal = BookRules::refusalToSave(book, original, leaves.books, leaves.consumed);
        !refusal.isEmpty())
        return refusal;
    const LeafKey &key = leaves.account;
    const QVariant entity = book.entity ? QVariant(*book.entity) : QVariant();
    if (book.id == 0) {
        // ID is sent as 0 and the stored id comes back through RETURNING, written into book.
        book.id = fb::queryValue(transaction,
                                 QStringLiteral("INSERT INTO CHEQUE_TALAO (ID, EMPRESA, BANCO, AGENCIA, CONTA, PRIMEIRA, "
                                                "ULTIMA, RECEBIDO_EM, OBS) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"),
                                 {entity, key.bank, key.agency, key.account, book.first, book.last,
                                  dateOrNull(book.receivedOn), textOrNull(book.notes)})
                      .toInt();
    } else {
        // An update changes only the leaves, date and notes; account and entity stay as stored.
        fb::execute(transaction,
                    QStringLiteral("UPDATE CHEQUE_TALAO SET PRIMEIRA = ?, ULTIMA = ?, RECEBIDO_EM = ?, OBS = ? "
                                   "WHERE ID = ?"),
                    {book.first, book.last, dateOrNull(book.receivedOn), textOrNull(book.notes), book.id});
    }
    transaction.commit();
    return {};
}

QString ChequeBooks::remove(const ChequeBook &book)
{
    fb::Transaction transaction = m_attachment.begin();
    const AccountLeaves leaves = AccountLeaves::read(transaction, book.bank, book.agency, book.account);
    // The stored book holding the given book's first leaf is checked, so its current range counts;
    // when none holds it, the given book is checked as passed.
    const std::optional<ChequeBook> stored = leaves.bookOf(book.first);
    if (const QString refusal = BookRules::refusalToDelete(stored ? *stored : book, leaves.consumed);
        !refusal.isEmpty())
        return refusal;
    // The delete goes by the given book's id.
    fb::execute(transaction, QStringLiteral("DELETE FROM CHEQUE_TALAO WHERE ID = ?"), {book.id});
    transaction.commit();
    return {};
}

} // namespace kivo
