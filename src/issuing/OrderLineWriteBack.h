#pragma once

#include "OrderLineKey.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kivo {

class Prompt;

namespace fb {
class Attachment;
class Transaction;
} // namespace fb

// Writes a printed cheque back to the payment-order lines it pays: the chosen line (by its
// key, and only while it belongs to the order on the screen) and every line of its order and
// account that carries the same number; a line without a number is paid alone. A cheque
// printed under the lines' number dates them today. One printed under another number asks
// first: Yes renumbers them, dated with the cheque's date; No leaves them as they were, since
// a line stamped as printed would claim a number that never left the printer.
class OrderLineWriteBack {
public:
    OrderLineWriteBack(fb::Attachment &attachment, Prompt &prompt);

    // Before printing: why `printed` cannot renumber the line (the number is wider than the
    // database's cheque-number column of the lines); nothing when it fits or renumbers nothing.
    std::optional<QString> numberRefusal(const OrderLineKey &key, const QString &orderNumber,
                                         const QString &printed);
    // After the cheque printed under `printed`, dated `chequeDate`; true when the lines carry
    // that number now.
    bool write(const OrderLineKey &key, const QString &orderNumber, const QString &printed,
               const QDate &chequeDate, const QDate &today);
    // Lines printed today as they stand (a grouped run prints their own numbers).
    static void stampPrinted(fb::Transaction &transaction, const QList<OrderLineKey> &lines, const QDate &today);

private:
    // The width of CHEQORD.CHEQN as the database declares it; nothing when it declares none.
    std::optional<int> chequeNumberWidth();

    struct Line {
        QString chequeNumber; // CHEQN; empty when the line has none
        QList<OrderLineKey> paid; // the lines the cheque pays, this one among them
    };
    std::optional<Line> read(const OrderLineKey &key, const QString &orderNumber);

    fb::Attachment &m_attachment;
    Prompt &m_prompt;
};

} // namespace kivo
