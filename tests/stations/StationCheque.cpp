/*
 * Builds the cheque that every test station makes for a given number on an account, and its row in
 * the cheque file the report reads. All of the cheque's data follows from the number and the
 * account alone, so separate processes build equal cheques without sharing anything.
 * stationChequeFileRow runs composeCheque over that data to get the amount, the amount in words
 * and the date parts.
 */
#include "StationCheque.h"

#include "ChequeComposition.h"

namespace kivo::test {

ChequeData stationCheque(const QString &account, int number)
{
    ChequeData data;
    data.sourceKind = SourceKind::Commitment;
    data.bankCode = stationBank;
    data.agency = stationAgency;
    data.account = account;
    // The full account is the account with "000" in front.
    data.fullAccount = QStringLiteral("000") + account;
    data.chequeNumber = QString::number(number);
    // The integer part runs from 1 to 900 and the cents are two digits: number 1234 gives "335,34"
    // and number 7 gives "8,07".
    data.amountText = QStringLiteral("%1,%2").arg(number % 900 + 1).arg(number % 100, 2, 10, QLatin1Char('0'));
    data.payee = QStringLiteral("FORNECEDOR %1").arg(number);
    // The original payee equals the payee, so the cheque never shows a changed payee.
    data.originalPayee = data.payee;
    data.city = QStringLiteral("CIDADE TESTE");
    data.dateText = QStringLiteral("15/03/2024");
    data.history = QStringLiteral("PAGAMENTO DO EMPENHO %1").arg(number);
    data.commitmentNumber = QString::number(number);
    return data;
}

QVariantMap stationChequeFileRow(const ChequeData &data)
{
    const ChequeTexts texts = composeCheque(data);
    // Keys are the report's parameter names; the amount is put in parentheses.
    return {
        {QStringLiteral("pVALOR"), QStringLiteral("(") + texts.amount.format() + QStringLiteral(")")},
        {QStringLiteral("pLINHA1"), texts.amountLine1},
        {QStringLiteral("pLINHA2"), texts.amountLine2},
        {QStringLiteral("pFAVORECIDO"), data.payee},
        {QStringLiteral("pCIDADE"), data.city},
        {QStringLiteral("pDIA"), texts.day},
        {QStringLiteral("pMES"), texts.monthName},
        {QStringLiteral("pANO"), texts.year},
        {QStringLiteral("pBANCO"), data.bankCode},
        {QStringLiteral("pAGENCIA"), data.agency},
        {QStringLiteral("pCONTA"), data.account},
        {QStringLiteral("pCONTA_COMPLETA"), data.fullAccount},
        {QStringLiteral("pCHEQUE"), texts.chequeNumber},
        {QStringLiteral("pDATA"), texts.date},
        {QStringLiteral("pHISTORICO"), data.history},
        {QStringLiteral("pREFERENCIA"), texts.reference},
    };
}

} // namespace kivo::test
