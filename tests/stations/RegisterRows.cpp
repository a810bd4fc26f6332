/*
 * Reads a test account's rows from the CHEQUE_CONTROLE register and checks each one against the
 * station cheque that its cheque number stands for. registerRowsOf gives the rows in NUMERO order,
 * and rowProblem rebuilds the expected cheque with stationCheque and composeCheque, then names
 * every field that does not match.
 */
#include "RegisterRows.h"

#include "ChequeComposition.h"
#include "StationCheque.h"
#include "firebird/Statement.h"

namespace kivo::test {

std::vector<RegisterRow> registerRowsOf(fb::Attachment &db, const QString &account)
{
    // A read-only committed transaction sees only rows other stations have already committed.
    fb::Transaction t = db.begin(fb::TransactionOptions::readOnlyCommitted());
    const auto rows = fb::queryRows(
        t,
        QStringLiteral("SELECT NUMERO, CHEQUE, BANCO, AGENCIA, VALOR, FAVORECIDO, IMPRESSORA, "
                       "EXTENSO_LINHA1, HISTORICO, CIDADE, DATA, EMPRESA FROM CHEQUE_CONTROLE "
                       "WHERE CONTA = ? ORDER BY NUMERO"),
        {account});
    // The rows are already in memory, so the transaction can end before they are converted.
    t.commit();
    std::vector<RegisterRow> result;
    // Column indexes follow the SELECT list and the field order of RegisterRow; changing either
    // means changing this line.
    for (const QVariantList &r : rows)
        result.push_back({r[0].toInt(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toDouble(),
                          r[5].toString(), r[6].toString(), r[7].toString(), r[8].toString(),
                          r[9].toString(), r[10].toDate(), r[11].toInt()});
    return result;
}

QString rowProblem(const RegisterRow &row, const QString &account)
{
    // A cheque column that is not a number gives 0 here, so the row is checked against cheque 0.
    const ChequeData data = stationCheque(account, row.cheque.toInt());
    const ChequeTexts texts = composeCheque(data);
    const std::pair<bool, const char *> checks[] = {
        {row.bank == data.bankCode && row.agency == data.agency, "bank or agency"},
        {qRound64(row.amount * 100) == texts.amount.cents(), "amount"},
        {row.payee == data.payee, "payee"},
        {!row.amountLine1.isEmpty() && row.amountLine1 == texts.amountLine1, "amount in words"},
        {row.history == data.history, "history"},
        {row.city == data.city, "city"},
        {row.date.isValid(), "recording date"},
        {row.entity == 1, "entity"},
        {!row.printer.isEmpty(), "printer"},
    };
    QStringList wrong;
    for (const auto &[right, what] : checks)
        if (!right)
            wrong << QString::fromLatin1(what);
    // Every failed check is listed, for example "cheque 7: payee, city"; an empty string means the
    // row is right.
    return wrong.isEmpty() ? QString() : QStringLiteral("cheque %1: %2").arg(row.cheque, wrong.join(u", "));
}

} // namespace kivo::test
