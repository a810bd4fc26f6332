/*
 * Reads from Firebird what the leaf report needs of one account. read fetches the books, the
 * register's CHEQUE_CONTROLE rows and the CHEQUE_INUTILIZADO voids in one read-only snapshot
 * transaction. booksOf and accounts each use their own read-committed transaction. The account's
 * keys pass through LeafKey::of first, while the register's columns, stored as typed, are trimmed
 * and upper-cased in SQL before being compared with them.
 */
#include "LeafReportData.h"

#include "ChequeListModel.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"
#include "ledger/LeafNumber.h"

namespace kivo {

namespace {

QVariantList keyParams(const LeafReport::Account &account)
{
    // LeafKey::of puts the three keys in the form the ledger stores; the fourth part is passed
    // empty and not used.
    const LeafKey key = LeafKey::of(account.bank, account.agency, account.account, QString());
    return {key.bank, key.agency, key.account};
}

QList<LeafStates::Book> booksIn(fb::Transaction &transaction, const QVariantList &params)
{
    QList<LeafStates::Book> books;
    // Ordered by the first leaf, the order in which books are listed.
    for (const QVariantList &row :
         fb::queryRows(transaction,
                       QStringLiteral("SELECT ID, PRIMEIRA, ULTIMA, RECEBIDO_EM FROM CHEQUE_TALAO "
                                      "WHERE BANCO = ? AND AGENCIA = ? AND CONTA = ? ORDER BY PRIMEIRA"),
                       params))
        books.append({row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toDate()});
    return books;
}

} // namespace

QList<LeafStates::Book> LeafReportData::booksOf(fb::Attachment &attachment, const LeafReport::Account &account)
{
    // A single query needs no snapshot, so a committed read-only transaction is enough.
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    QList<LeafStates::Book> books = booksIn(transaction, keyParams(account));
    transaction.commit();
    return books;
}

LeafReportData LeafReportData::read(fb::Attachment &attachment, const LeafReport::Account &account)
{
    const QVariantList params = keyParams(account);
    LeafReportData data;
    // One snapshot: a leaf printed or voided meanwhile is either in all three reads or in none.
    fb::TransactionOptions snapshot = fb::TransactionOptions::readOnlyCommitted();
    snapshot.isolation = fb::TransactionOptions::Isolation::Snapshot;
    fb::Transaction transaction = attachment.begin(snapshot);
    data.books = booksIn(transaction, params);

    // The register keeps the keys as they were typed: compared as the ledger stores them, the
    // account first in the form its index reaches (trailing blanks never count in a comparison).
    for (const QVariantList &row :
         fb::queryRows(transaction,
                       QStringLiteral("SELECT NUMERO, CHEQUE, DATA, VALOR, FAVORECIDO, REFERENCIA, EXCLUIDO "
                                      "FROM CHEQUE_CONTROLE WHERE UPPER(CONTA) = ? AND COALESCE(UPPER(TRIM(BANCO)), '') = ? "
                                      "AND COALESCE(UPPER(TRIM(AGENCIA)), '') = ?"),
                       {params[2], params[0], params[1]})) {
        // Columns are taken by position as selected; cents starts empty, and EXCLUIDO "S" marks a
        // deleted row. The query's parameters are passed as account, bank, agency to match the
        // order of its placeholders.
        LeafStates::Cheque cheque{row[0].toLongLong(), row[1].toString(), row[2].toDate(), std::nullopt,
                                  row[4].toString(), row[5].toString(), row[6].toString() == u"S"};
        // A NULL VALOR stays nullopt, kept apart from a zero value.
        if (!row[3].isNull())
            cheque.cents = ChequeListModel::cents(row[3]);
        data.cheques.append(cheque);
    }

    for (const QVariantList &row :
         fb::queryRows(transaction,
                       QStringLiteral("SELECT CHEQUE, MOTIVO, DESCRICAO, USUARIO, EM FROM CHEQUE_INUTILIZADO "
                                      "WHERE BANCO = ? AND AGENCIA = ? AND CONTA = ?"),
                       params))
        data.voids.append({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toDateTime()});
    // The commit only ends the read-only snapshot; every row is already in data.
    transaction.commit();
    return data;
}

QList<LeafReport::Account> LeafReportData::accounts(fb::Attachment &attachment)
{
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // UNION drops duplicates, so an account with both books and cheques appears once; only the
    // register's keys are normalised in SQL.
    const auto rows = fb::queryRows(
        transaction,
        QStringLiteral("SELECT BANCO, AGENCIA, CONTA FROM CHEQUE_TALAO "
                       "UNION SELECT COALESCE(UPPER(TRIM(BANCO)), ''), COALESCE(UPPER(TRIM(AGENCIA)), ''), "
                       "COALESCE(UPPER(TRIM(CONTA)), '') FROM CHEQUE_CONTROLE "
                       "ORDER BY 1, 2, 3"));
    // The rows are already in a list, so the transaction can end before they are converted.
    transaction.commit();
    QList<LeafReport::Account> out;
    for (const QVariantList &row : rows)
        out.append({row[0].toString(), row[1].toString(), row[2].toString()});
    return out;
}

} // namespace kivo
