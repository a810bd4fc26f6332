/*
 * Reads, in the caller's transaction, what is known of one account's cheque leaves: its books from
 * CHEQUE_TALAO and its consumed leaves from the cheque register and the voided list. read builds
 * the key, loads the books, then adds every register and voided cheque number that LeafNumber can
 * parse, skipping the others; bookOf finds the book holding a leaf.
 */
#include "AccountLeaves.h"

#include "firebird/Statement.h"

namespace kivo {

AccountLeaves AccountLeaves::read(fb::Transaction &transaction, const QString &bank, const QString &agency,
                                  const QString &account)
{
    AccountLeaves leaves;
    // The key carries no cheque; its bank, agency and account are what every query below filters
    // on.
    leaves.account = LeafKey::of(bank, agency, account, QString());
    leaves.books = booksOf(transaction, leaves.account);
    // IDX_CHEQUE_CONTROLE_FOLHAS: the register's rows of the account, deleted ones included.
    for (const QVariantList &row :
         fb::queryRows(transaction,
                       QStringLiteral("SELECT CHEQUE FROM CHEQUE_CONTROLE WHERE UPPER(CONTA) = UPPER(?) "
                                      "AND UPPER(TRIM(BANCO)) = ? AND UPPER(TRIM(AGENCIA)) = ?"),
                       {leaves.account.account, leaves.account.bank, leaves.account.agency}))
        if (const std::optional<int> leaf = LeafNumber::of(row[0].toString()))
            leaves.consumed.insert(*leaf);
    // Voided leaves match the stored columns exactly, while the register query above compares
    // CONTA ignoring case and BANCO and AGENCIA trimmed and upper-cased.
    for (const QVariantList &row :
         fb::queryRows(transaction,
                       QStringLiteral("SELECT CHEQUE FROM CHEQUE_INUTILIZADO WHERE BANCO = ? AND AGENCIA = ? "
                                      "AND CONTA = ?"),
                       {leaves.account.bank, leaves.account.agency, leaves.account.account}))
        if (const std::optional<int> leaf = LeafNumber::of(row[0].toString())) {
            leaves.voided.insert(*leaf);
            // A voided leaf is also counted as consumed, so any rule looking at consumed leaves
            // refuses voided ones too.
            leaves.consumed.insert(*leaf);
        }
    return leaves;
}

QList<ChequeBook> AccountLeaves::booksOf(fb::Transaction &transaction, const LeafKey &account)
{
    QList<ChequeBook> books;
    for (const QVariantList &row :
         fb::queryRows(transaction,
                       QStringLiteral("SELECT ID, EMPRESA, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA, RECEBIDO_EM, OBS "
                                      "FROM CHEQUE_TALAO WHERE BANCO = ? AND AGENCIA = ? AND CONTA = ? "
                                      "ORDER BY PRIMEIRA"),
                       {account.bank, account.agency, account.account})) {
        ChequeBook book;
        book.id = row[0].toInt();
        // A NULL EMPRESA leaves entity empty.
        if (!row[1].isNull())
            book.entity = row[1].toInt();
        book.bank = row[2].toString();
        book.agency = row[3].toString();
        book.account = row[4].toString();
        book.first = row[5].toInt();
        book.last = row[6].toInt();
        book.receivedOn = row[7].toDate();
        book.notes = row[8].toString();
        books << book;
    }
    return books;
}

// Returns the first book, in first-leaf order, whose range holds the leaf, or nullopt when none
// does.
std::optional<ChequeBook> AccountLeaves::bookOf(int leaf) const
{
    for (const ChequeBook &book : books)
        if (book.holds(leaf))
            return book;
    return std::nullopt;
}

} // namespace kivo
