/*
 * Prepares the data for the cheque copy and history reports. write checks the request when checks
 * are Required, builds one row with record, and gathers the commitment rows for a commitment or a
 * payment order. It then writes the row to IMPCHEQUE_COPIA.XML and reads it back as the "Copia"
 * pipeline. record and orderCommitments each open their own read-only transaction on the shared
 * attachment and commit it before returning. A bad value, date or order number throws before the
 * file is written.
 */
#include "ChequeCopyFile.h"

#include "BuiltInReports.h"
#include "ChequeDataFiles.h"
#include "Error.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/Numeric.h"
#include "firebird/Statement.h"

#include <QDate>

namespace kivo {

namespace {

Numeric parseAmount(const QString &text)
{
    // Brazilian number text: "1.234,56" becomes "1234,56" and then "1234.56".
    QString plain = text.trimmed();
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto value = Numeric::parse(plain);
    if (plain.isEmpty() || !value)
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(text));
    return *value;
}

QDate parseDate(const QString &text)
{
    // The format demands two-digit day and month, so a single-digit day is rejected.
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return date;
}

QString chequeNumberOf(const ChequeData &c)
{
    QString number;
    switch (c.sourceKind) {
    case SourceKind::PaymentOrder: number = c.orderChequeNumber; break;
    case SourceKind::BankTransfer: number = c.transferChequeNumber; break;
    case SourceKind::Commitment: number = c.chequeNumber; break;
    case SourceKind::RevenueRefund: number = c.revenueChequeNumber; break;
    }
    // When the source-specific number is empty, the general cheque number is used.
    return number.isEmpty() ? c.chequeNumber : number;
}

QString referenceOf(const ChequeData &c)
{
    switch (c.sourceKind) {
    case SourceKind::Commitment:
        return QStringLiteral("REF. EMPENHO/PARC.: ") + c.commitmentNumber + QLatin1Char('/') + c.commitmentParcel;
    case SourceKind::PaymentOrder:
        return QStringLiteral("REF. ORD. PAG.: ") + c.paymentOrder;
    case SourceKind::BankTransfer:
        return QStringLiteral("REF. TRANSF.: ") + c.transfer;
    case SourceKind::RevenueRefund:
        return QStringLiteral("REF. RECEITA: ") + c.revenueEntry;
    }
    return {};
}

QVariantMap commitmentRow(const QVariant &commitment, const QVariant &parcel, double value)
{
    // Text that is not a number becomes 0.
    return {{QStringLiteral("EMPENHO"), commitment.toInt()},
            {QStringLiteral("PARCELA"), parcel.toInt()},
            {QStringLiteral("VALOR"), value}};
}

} // namespace

QVariantMap ChequeCopyFile::record(const ChequeCopyRequest &request)
{
    const ChequeData &c = request.cheque;
    const Numeric value = parseAmount(c.amountText);
    const QDate date = parseDate(c.dateText);

    // VALOR is held at four decimals, the scale the currency field is written with.
    QVariantMap row{
        {"BANCO", c.bankCode},
        {"AGENCIA", c.agency},
        {"CONTA", c.account},
        {"CONTA_COMPLETA", QString()},
        {"CONTA_DESCRICAO", QString()},
        {"CHEQUE", chequeNumberOf(c)},
        {"VALOR", QVariant::fromValue(Numeric{value.rescaled(-4), -4})},
        {"EXTENSO_LINHA1", request.amountLine1},
        {"EXTENSO_LINHA2", request.amountLine2},
        {"FAVORECIDO", request.payeeText},
        {"CIDADE", request.cityText},
        {"DATA", date},
        {"DIA", date.toString(QStringLiteral("dd"))},
        {"MES", request.monthText},
        {"ANO", date.toString(QStringLiteral("yyyy"))},
        {"HISTORICO", c.history},
        {"REFERENCIA", referenceOf(c)},
    };
    // CONTA_COMPLETA and CONTA_DESCRICAO stay empty when the account is blank or has no DESCON
    // row; only the first row found is used.
    if (!c.account.trimmed().isEmpty()) {
        fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
        const auto rows = fb::queryRows(transaction,
                                        QStringLiteral("SELECT CONTAC, NOME_COMPLETO FROM DESCON WHERE CONTA = ?"),
                                        {c.account});
        transaction.commit();
        if (!rows.empty()) {
            row["CONTA_COMPLETA"] = rows.front()[0].toString();
            row["CONTA_DESCRICAO"] = rows.front()[1].toString();
        }
    }
    return row;
}

QList<QVariantMap> ChequeCopyFile::orderCommitments(const QString &orderCondition, int order)
{
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // The condition is joined into the SQL text, while the order number itself is bound as the
    // parameter.
    const auto rows = fb::queryRows(transaction,
                                    QStringLiteral("SELECT NEMPG, NUMSUB, SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE ")
                                        + orderCondition + QStringLiteral(" GROUP BY NEMPG, NUMSUB"),
                                    {order});
    transaction.commit();
    QList<QVariantMap> list;
    for (const auto &r : rows)
        list << commitmentRow(r[0], r[1], r[2].value<Numeric>().toDouble());
    return list;
}

bool ChequeCopyFile::requireDocument(const ChequeCopyRequest &request)
{
    const ChequeData &c = request.cheque;
    // Only commitment and payment-order cheques need a chosen document; the other kinds pass.
    if (c.sourceKind == SourceKind::Commitment && c.commitmentNumber.trimmed().isEmpty()) {
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("É Necessário ao menos selecionar um empenho para impressão dá cópia de cheque"),
                      PromptIcon::Warning);
        return false;
    }
    if (c.sourceKind == SourceKind::PaymentOrder && c.paymentOrder.trimmed().isEmpty()) {
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("É Necessário ao menos selecionar uma Ordem de Pagamento para impressão dá "
                                     "cópia de cheque"),
                      PromptIcon::Warning);
        return false;
    }
    return true;
}

ChequeCopyFile::Result ChequeCopyFile::write(const QString &dataFolder, const ChequeCopyRequest &request, Checks checks)
{
    const ChequeData &c = request.cheque;
    // Checks and conversions come before the file is touched, so a refused copy leaves the
    // last one in place.
    if (checks == Checks::Required && !requireDocument(request))
        return {};
    QVariantMap row = record(request);

    QList<QVariantMap> commitments;
    // A commitment cheque lists just its own commitment and parcel, with the cheque's whole value.
    if (c.sourceKind == SourceKind::Commitment) {
        commitments << commitmentRow(c.commitmentNumber.trimmed(), c.commitmentParcel.trimmed(),
                                     row["VALOR"].value<Numeric>().toDouble());
        // The programme, category and local codes are added only for the checked copy and history
        // commands.
        if (checks == Checks::Required) {
            row["CFPRO"] = c.functionalProgramme;
            row["CATEC"] = c.economicCategory;
            row["CODLO"] = c.localCode;
        }
    } else if (c.sourceKind == SourceKind::PaymentOrder && !c.paymentOrder.trimmed().isEmpty()) {
        bool ok = false;
        const int order = c.paymentOrder.trimmed().toInt(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' não é um número válido").arg(c.paymentOrder));
        // The screen shows the order's number (ORDPGSEQ); its commitments hang on its key.
        commitments = orderCommitments(QStringLiteral("ORDPG IN (SELECT ORDPG FROM ORDPAG WHERE ORDPGSEQ = ?)"), order);
    }
    // A listed order replaces any commitments found above.
    if (request.listedOrder)
        commitments = orderCommitments(QStringLiteral("ORDPG = ?"), *request.listedOrder);

    ChequeDataFiles::writeCopyFile(dataFolder, row);
    // The row is read back from the file, so the reports see what was stored, with texts cut to
    // the field sizes.
    return {true, ChequeDataFiles::readCopyFile(dataFolder), {BuiltInReports::commitmentPipeline, commitments}};
}

} // namespace kivo
