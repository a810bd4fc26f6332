/*
 * Searches the printed-cheque register (CHEQUE_CONTROLE) for live rows that already pay the
 * document a cheque is about to pay, under a different cheque number, and asks the user whether to
 * print anyway. Documents are matched by reference type and keys. Payment-order cheques printed
 * from an order line are matched through the order's lines and account instead. Each lookup runs
 * in its own read-only committed transaction, and both accepted overloads return true without
 * asking when nothing is found.
 */
#include "AlreadyPaidCheck.h"

#include "ChequeComposition.h"
#include "DateText.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"

#include <cmath>

namespace kivo {

namespace {

// The widest key the register holds (REF_CHAVE1, REF_CHAVE2, CHEQUE).
constexpr qsizetype widestKey = 30;

QString documentName(const QString &type, const QString &key1, const QString &key2)
{
    // Type "E" is named with an optional parcel, and "O" and "T" have their own names. Every other
    // type, the empty one included, takes the last name.
    if (type == QLatin1String("E"))
        return key2.isEmpty() ? QStringLiteral("o Empenho %1").arg(key1)
                              : QStringLiteral("o Empenho %1, parcela %2").arg(key1, key2);
    if (type == QLatin1String("O"))
        return QStringLiteral("a Ordem de Pagamento %1").arg(key1);
    if (type == QLatin1String("T"))
        return QStringLiteral("a Transferência %1").arg(key1);
    return QStringLiteral("a Restituição de Receita %1").arg(key1);
}

AlreadyPaidCheck::Payment paymentOf(const QString &document, const QVariant &cheque, const QVariant &date,
                                    const QVariant &amount)
{
    // The register's amount is scaled to cents and rounded, so 150.5 becomes 15050 cents; the
    // cheque number is trimmed.
    return {document, cheque.toString().trimmed(), date.toDate(), Money::fromCents(std::llround(amount.toDouble() * 100))};
}

QString described(const AlreadyPaidCheck::Payment &payment)
{
    return QStringLiteral("cheque Nº %1 de %2 - Valor: %3")
        .arg(payment.chequeNumber, formatDateText(payment.date), payment.amount.format());
}

bool askAttention(Prompt &prompt, const QString &text)
{
    // No is the default answer, and only an explicit Yes returns true.
    return prompt.ask({QStringLiteral("Atenção"), text, PromptIcon::Warning, Yes | No, No}) == Yes;
}

} // namespace

AlreadyPaidCheck::AlreadyPaidCheck(fb::Attachment &attachment, int entityCode)
    : m_attachment(attachment), m_entityCode(entityCode)
{
}

QList<AlreadyPaidCheck::Payment> AlreadyPaidCheck::documentPayments(const QString &type, const QString &key1,
                                                                    const QString &key2, const QString &chequeNumber)
{
    // A key wider than the register's columns is in no row.
    if (key1.isEmpty() || key1.size() > widestKey || key2.size() > widestKey || chequeNumber.size() > widestKey)
        return {};
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // The number being printed is excluded after trimming and without regard to case, so only
    // cheques of another number count. A missing REF_CHAVE2 compares as empty, just as an empty
    // key2 does.
    const auto rows = fb::queryRows(
        transaction,
        QStringLiteral("SELECT CHEQUE, DATA, VALOR FROM CHEQUE_CONTROLE WHERE EMPRESA = ? AND REF_TIPO = ? "
                       "AND REF_CHAVE1 = CAST(? AS VARCHAR(30)) AND COALESCE(REF_CHAVE2, '') = CAST(? AS VARCHAR(30)) "
                       "AND EXCLUIDO IS NULL AND UPPER(TRIM(CHEQUE)) <> UPPER(CAST(? AS VARCHAR(30))) "
                       "ORDER BY DATA, NUMERO"),
        {m_entityCode, type, key1, key2, chequeNumber});
    // The transaction is committed only after every row has been read into memory.
    transaction.commit();
    QList<Payment> out;
    for (const QVariantList &row : rows)
        out.append(paymentOf(documentName(type, key1, key2), row[0], row[1], row[2]));
    return out;
}

std::vector<QVariantList> AlreadyPaidCheck::linePayments(const QList<OrderLineKey> &lines, const QString &number,
                                                         const QVariantList &numberParams)
{
    // `number` is pasted into %1 as SQL text. It is either a bound placeholder whose value comes
    // in numberParams (one cheque) or the column C.CHEQN (each line's own number), so numberParams
    // must hold exactly the parameters that text needs.
    std::vector<QVariantList> out;
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // The register's rows of the line's order and account, live, under another number than
    // the line prints with, which no other line of the order carries. Prepared once and asked
    // line by line: preparing one statement of many keys costs more than asking each.
    fb::Statement statement(
        transaction,
        QStringLiteral("SELECT C.ORDPG, C.CHEQORD, R.REF_CHAVE1, R.CHEQUE, R.DATA, R.VALOR FROM CHEQORD C "
                       "JOIN ORDPAG O ON O.ORDPG = C.ORDPG "
                       "JOIN CHEQUE_CONTROLE R ON R.EMPRESA = ? AND R.REF_TIPO = 'O' "
                       "AND R.REF_CHAVE1 = CAST(O.ORDPGSEQ AS VARCHAR(30)) "
                       "WHERE C.ORDPG = ? AND C.CHEQORD = ? AND R.EXCLUIDO IS NULL AND COALESCE(R.REF_CHAVE2, '') = '' "
                       "AND UPPER(TRIM(R.CONTA)) = UPPER(TRIM(C.CONTA)) "
                       "AND UPPER(TRIM(R.CHEQUE)) IS DISTINCT FROM UPPER(TRIM(%1)) "
                       "AND NOT EXISTS (SELECT 1 FROM CHEQORD L WHERE L.ORDPG = C.ORDPG "
                       "AND L.CONTA = C.CONTA AND UPPER(TRIM(L.CHEQN)) = UPPER(TRIM(R.CHEQUE)) "
                       "AND L.CHEQN IS DISTINCT FROM C.CHEQN) ORDER BY R.DATA, R.NUMERO")
            .arg(number));
    for (const OrderLineKey &line : lines) {
        // Parameters bind in the statement's order: entity, order, line, then any number
        // parameter. Each line's rows are appended in the order the lines are given.
        statement.execute(QVariantList{m_entityCode, line.order, line.line} + numberParams);
        while (statement.next())
            out.push_back(statement.row());
    }
    transaction.commit();
    return out;
}

QList<AlreadyPaidCheck::Payment> AlreadyPaidCheck::payments(const ChequeData &cheque,
                                                            const std::optional<OrderLineKey> &orderLine)
{
    const ChequeTexts texts = composeCheque(cheque);
    const QString number = texts.chequeNumber.trimmed();
    // Without an order line, or for a source other than a payment order, the cheque's own
    // reference keys decide.
    if (!orderLine || cheque.sourceKind != SourceKind::PaymentOrder)
        return documentPayments(texts.referenceType, texts.referenceKey1.trimmed(), texts.referenceKey2.trimmed(),
                                number);
    // A number wider than the register's column matches no row, so the function returns before
    // querying.
    if (number.size() > widestKey)
        return {};
    QList<Payment> out;
    // Columns 2 to 5 are the order's sequence key, the cheque, the date and the amount; the order
    // is named by its sequence key.
    for (const QVariantList &row : linePayments({*orderLine}, QStringLiteral("CAST(? AS VARCHAR(30))"), {number}))
        out.append(paymentOf(documentName(QStringLiteral("O"), row[2].toString().trimmed(), {}), row[3], row[4], row[5]));
    return out;
}

QHash<OrderLineKey, QList<AlreadyPaidCheck::Payment>> AlreadyPaidCheck::payments(const QList<OrderLineKey> &lines)
{
    QHash<OrderLineKey, QList<Payment>> out;
    // Each line is compared with its own printed number, and rows are grouped back to their line
    // by columns 0 and 1.
    for (const QVariantList &row : linePayments(lines, QStringLiteral("C.CHEQN"), {}))
        out[{row[0].toLongLong(), row[1].toLongLong()}].append(
            paymentOf(documentName(QStringLiteral("O"), row[2].toString().trimmed(), {}), row[3], row[4], row[5]));
    return out;
}

bool AlreadyPaidCheck::accepted(Prompt &prompt, const ChequeData &cheque, const std::optional<OrderLineKey> &orderLine)
{
    const QList<Payment> found = payments(cheque, orderLine);
    // When nothing is found, the cheque is accepted at once, without a prompt.
    if (found.isEmpty())
        return true;
    QStringList lines;
    for (const Payment &payment : found)
        lines << QStringLiteral("- ") + described(payment);
    // The heading picks one or several cheques from the count and names only the first payment's
    // document. The question quotes the source's cheque number, not the composed one.
    return askAttention(prompt, QStringLiteral("Já consta na Lista de Cheques Impressos %1 de outro número que paga %2:\r\n")
                                        .arg(found.size() == 1 ? QStringLiteral("um cheque") : QStringLiteral("mais de um cheque"),
                                             found.first().document)
                                    + lines.join(QStringLiteral("\r\n"))
                                    + QStringLiteral("\r\n\r\nDeseja imprimir o cheque Nº %1 mesmo assim?")
                                          .arg(chequeNumberOfSource(cheque).trimmed()));
}

bool AlreadyPaidCheck::accepted(Prompt &prompt, const QList<RunRow> &rows)
{
    QList<OrderLineKey> lines;
    // The lines of every row go into a single lookup.
    for (const RunRow &row : rows)
        lines += row.lines;
    const QHash<OrderLineKey, QList<Payment>> found = payments(lines);
    if (found.isEmpty())
        return true;
    QStringList named;
    for (const RunRow &row : rows) {
        QStringList paid;
        for (const OrderLineKey &line : row.lines)
            for (const Payment &payment : found.value(line))
                paid << QStringLiteral("- %1: %2 já consta paga pelo %3").arg(row.name, payment.document, described(payment));
        // A payment reached through two lines of the same row would otherwise be listed twice;
        // duplicates are removed within each row only.
        paid.removeDuplicates();
        named += paid;
    }
    // A No refuses the whole list, as the question tells the user.
    return askAttention(prompt, QStringLiteral("Na Lista de Cheques Impressos já constam cheques de outro número que "
                                               "pagam ordens destes cheques da lista:\r\n")
                                    + named.join(QStringLiteral("\r\n"))
                                    + QStringLiteral("\r\n\r\nDeseja imprimir a lista mesmo assim? "
                                                     "Não: nenhum cheque é impresso."));
}

} // namespace kivo
