/*
 * Carries a printed cheque's number and print date back to the CHEQORD payment-order lines it
 * pays. read finds the chosen line, checks that it belongs to the order sequence typed on the
 * screen, and gathers the lines paid with it. numberRefusal runs before the print and write after
 * it, both through read. write and stampPrinted change rows through setOnLines, each in a
 * transaction committed before it returns.
 */
#include "OrderLineWriteBack.h"

#include "OrderCheques.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"

#include <QDateTime>

namespace kivo {

namespace {

QDateTime midnight(const QDate &date)
{
    return QDateTime(date, {});
}

// `unless` leaves out the lines that already hold what is set, with its own parameters after
// each line's key.
void setOnLines(fb::Transaction &transaction, const QString &assignments, const QVariantList &values,
                const QList<OrderLineKey> &lines, const QString &unless = {}, const QVariantList &unlessValues = {})
{
    // Prepared once for every line: a grouped run stamps a line per cheque.
    fb::Statement update(transaction, QStringLiteral("UPDATE CHEQORD SET ") + assignments
                                          + QStringLiteral(" WHERE ORDPG = ? AND CHEQORD = ?")
                                          + (unless.isEmpty() ? QString() : QStringLiteral(" AND NOT (") + unless + u')'));
    // Parameters go in placeholder order: the SET values, then the line's ORDPG and CHEQORD, then
    // the unless values. Two lines stamped by stampPrinted run as (today, order, line, today)
    // twice.
    for (const OrderLineKey &line : lines)
        update.execute(values + QVariantList{line.order, line.line} + unlessValues);
}

} // namespace

OrderLineWriteBack::OrderLineWriteBack(fb::Attachment &attachment, Prompt &prompt)
    : m_attachment(attachment), m_prompt(prompt)
{
}

std::optional<OrderLineWriteBack::Line> OrderLineWriteBack::read(const OrderLineKey &key, const QString &orderNumber)
{
    bool isNumber = false;
    // The order number is the typed text, so blank or non-numeric text finds no line.
    const qlonglong order = orderNumber.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // Rows come only when the chosen line's order has this sequence, so a key from another order
    // reads as nothing. Each row is one line paid with it, matched by OrderCheques::paysLine, in
    // CHEQORD order.
    const auto rows = fb::queryRows(transaction,
                                    QStringLiteral("SELECT COALESCE(C.CHEQN, ''), P.ORDPG, P.CHEQORD FROM CHEQORD C "
                                                   "JOIN ORDPAG O ON O.ORDPG = C.ORDPG JOIN CHEQORD P ON ")
                                        + OrderCheques::paysLine(QStringLiteral("C"), QStringLiteral("P"))
                                        + QStringLiteral(" WHERE C.ORDPG = ? AND C.CHEQORD = ? AND O.ORDPGSEQ = ? "
                                                         "ORDER BY P.CHEQORD"),
                                    {key.order, key.line, order});
    transaction.commit();
    if (rows.empty())
        return std::nullopt;
    // Every row repeats the chosen line's CHEQN, so the first row's value serves; a NULL value
    // reads as empty.
    Line line{rows.front()[0].toString(), {}};
    for (const QVariantList &row : rows)
        line.paid.append({row[1].toLongLong(), row[2].toLongLong()});
    return line;
}

std::optional<int> OrderLineWriteBack::chequeNumberWidth()
{
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // The limit is read from the column's declared character length in the system tables, so it
    // follows the column as the database defines it.
    const QVariant width = fb::queryValue(
        transaction, QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                    "WHERE R.RDB$RELATION_NAME = 'CHEQORD' AND R.RDB$FIELD_NAME = 'CHEQN'"));
    transaction.commit();
    if (width.isNull())
        return std::nullopt;
    return width.toInt();
}

std::optional<QString> OrderLineWriteBack::numberRefusal(const OrderLineKey &key, const QString &orderNumber,
                                                         const QString &printed)
{
    const auto line = read(key, orderNumber);
    // An unchanged number renumbers nothing, and a line not found writes nothing, so neither case
    // is refused.
    if (!line || line->chequeNumber == printed)
        return std::nullopt;
    const auto width = chequeNumberWidth();
    // Length is counted in QString characters: with a width of 6, "1234567" (7 characters) is
    // refused and "123456" passes.
    if (!width || printed.size() <= *width)
        return std::nullopt;
    return QStringLiteral("O número do cheque %1 tem %2 caracteres e não cabe na Ordem de Pagamento %3, que guarda "
                          "no máximo %4 no número do cheque.\r\nCorrija o número do cheque antes de imprimir. "
                          "Nenhum cheque foi impresso.")
        .arg(printed)
        .arg(printed.size())
        .arg(orderNumber.trimmed())
        .arg(*width);
}

bool OrderLineWriteBack::write(const OrderLineKey &key, const QString &orderNumber, const QString &printed,
                               const QDate &chequeDate, const QDate &today)
{
    const auto line = read(key, orderNumber);
    if (!line)
        return false;
    // With the same number, only the print date moves, to today, on every paid line.
    if (line->chequeNumber == printed) {
        fb::Transaction transaction = m_attachment.begin();
        stampPrinted(transaction, line->paid, today);
        transaction.commit();
        return true;
    }
    const PromptButton answer = m_prompt.ask(
        {QStringLiteral("Alterar nº do cheque?"),
         QStringLiteral("Houve alteração no número do cheque. Deseja atualizar o número do cheque na Ordem de "
                        "pagamento?"),
         PromptIcon::None, Yes | No, No});
    // Any answer but Yes writes nothing, not even today's date.
    if (answer != Yes)
        return false;
    fb::Transaction transaction = m_attachment.begin();
    // Yes renumbers every paid line and dates it with the cheque's date, not with today.
    setOnLines(transaction, QStringLiteral("CHEQN = ?, DTIMP = ?"), {printed, midnight(chequeDate)}, line->paid);
    transaction.commit();
    return true;
}

// IS NOT DISTINCT FROM still lets lines whose DTIMP is NULL be stamped. With '=', NULL would give
// unknown, NOT unknown stays unknown, and those lines would be skipped.
void OrderLineWriteBack::stampPrinted(fb::Transaction &transaction, const QList<OrderLineKey> &lines,
                                      const QDate &today)
{
    // A line dated today already (a reprint on the day of the print) is left as it is: the
    // same date written again would only give the row a new version, whose page the database
    // writes through to the disk, and hold it against the other stations.
    setOnLines(transaction, QStringLiteral("DTIMP = ?"), {midnight(today)}, lines,
               QStringLiteral("DTIMP IS NOT DISTINCT FROM ?"), {midnight(today)});
}

} // namespace kivo
