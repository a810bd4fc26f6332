/*
 * Turns the typed values of one cheque into the texts that are printed and stored with it: the
 * number by mode, the amount and its words, the date parts and the source reference. A queue row
 * of a grouped payment goes the same way. It is first made into a ChequeData in payment-order mode
 * and then gets its own reference text.
 */
#include "ChequeComposition.h"

#include "DateText.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"

namespace kivo {

namespace {

struct Reference {
    QString text;
    QString key1;
    QString key2;
};

// E.g. commitment 123 parcel 2 gives "REF. EMPENHO/PARC.: 123/2" with keys "123" and "2". The
// other modes have one key and an empty second.
Reference referenceOf(const ChequeData &data)
{
    switch (data.sourceKind) {
    case SourceKind::Commitment:
        return {QStringLiteral("REF. EMPENHO/PARC.: ") + data.commitmentNumber + u'/'
                    + data.commitmentParcel,
                data.commitmentNumber, data.commitmentParcel};
    case SourceKind::PaymentOrder:
        return {QStringLiteral("REF. ORD. PAG.: ") + data.paymentOrder, data.paymentOrder, {}};
    case SourceKind::BankTransfer:
        return {QStringLiteral("REF. TRANSF.: ") + data.transfer, data.transfer, {}};
    case SourceKind::RevenueRefund:
        return {QStringLiteral("REF. RECEITA: ") + data.revenueEntry, data.revenueEntry, {}};
    }
    // Reached only by a SourceKind value outside the four named ones, which gives empty text and
    // keys.
    return {};
}

} // namespace

QString chequeNumberOfSource(const ChequeData &data)
{
    const QString *field = &data.chequeNumber;
    switch (data.sourceKind) {
    case SourceKind::PaymentOrder: field = &data.orderChequeNumber; break;
    case SourceKind::BankTransfer: field = &data.transferChequeNumber; break;
    case SourceKind::RevenueRefund: field = &data.revenueChequeNumber; break;
    case SourceKind::Commitment: break;
    }
    // E.g. payment-order mode with edChequeO empty falls back to edCheque.
    return field->isEmpty() ? data.chequeNumber : *field;
}

ChequeTexts composeCheque(const ChequeData &data)
{
    ChequeTexts texts;
    texts.chequeNumber = chequeNumberOfSource(data);
    // Money::parse and parseDateText throw ConversionError, so a bad amount or date ends the
    // composition with no texts.
    texts.amount = Money::parse(data.amountText);

    TEvExtenso extenso;
    extenso.setValue(texts.amount.toDouble());
    texts.amountInWords = Maiusculas(extenso.text());
    // The usual wrap; a caller whose printer lays the lines itself replaces them with
    // setAmountLines.
    const AmountLines lines = amountLines(texts.amountInWords);
    texts.amountLine1 = lines.line1;
    texts.amountLine2 = lines.line2;

    texts.date = parseDateText(data.dateText);
    texts.day = texts.date.toString(QStringLiteral("dd"));
    texts.monthName = MesPorExtenso(texts.date.month());
    texts.year = texts.date.toString(QStringLiteral("yyyy"));

    texts.fullAccount = data.fullAccount;
    const Reference reference = referenceOf(data);
    texts.reference = reference.text;
    texts.referenceType = referenceType(data.sourceKind);
    texts.referenceKey1 = reference.key1;
    texts.referenceKey2 = reference.key2;
    return texts;
}

ChequeData chequeOfQueueRow(const ChequeData &screen, const QueueCheque &row)
{
    ChequeData data = screen;
    // The row pays its own order, whatever the screen shows behind the queue.
    data.sourceKind = SourceKind::PaymentOrder;
    data.paymentOrder = row.paymentOrder;
    data.bankCode = row.bankCode;
    data.agency = row.agency;
    data.account = row.account;
    data.fullAccount = row.fullAccount;
    // The row's number goes into all four number fields, so chequeNumberOfSource returns it
    // whatever the mode.
    data.chequeNumber = data.orderChequeNumber = data.transferChequeNumber =
        data.revenueChequeNumber = row.chequeNumber;
    // Written back as text so that composeCheque can parse it again, e.g. 1234.56 becomes
    // "1.234,56".
    data.amountText = row.amount.format();
    data.payee = data.originalPayee = row.payee;
    data.dateText = formatDateText(row.paymentDate);
    data.history = groupedPaymentHistory;
    // The creditor, programme, category and local code of the screen's document do not belong to
    // the row, so they are cleared.
    data.payeeCode.clear();
    data.functionalProgramme.clear();
    data.economicCategory.clear();
    data.localCode.clear();
    return data;
}

ChequeTexts composeQueueCheque(const ChequeData &screen, const QueueCheque &row)
{
    ChequeTexts texts = composeCheque(chequeOfQueueRow(screen, row));
    // Replaces the order reference built by composeCheque; referenceKey1 stays the row's payment
    // order.
    texts.reference = QStringLiteral("REF. CHEQUE: ") + row.chequeNumber;
    return texts;
}

} // namespace kivo
