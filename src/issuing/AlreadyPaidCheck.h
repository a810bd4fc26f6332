#pragma once

#include "ChequeData.h"
#include "Money.h"
#include "OrderLineKey.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace kivo {

class Prompt;

namespace fb {
class Attachment;
}

// Before a cheque is printed: is its document (commitment parcel, order line, transfer, refund)
// already paid, in the register of printed cheques, by a live cheque (a deleted one pays
// nothing) of another number? Printing would pay it twice, so the clerk is told which cheque,
// of what date and value, and asked. A cheque of the same number is a reprint, asked about by
// the register's own check.
//
// A payment order may rightly be paid by several cheques, one per line (accounts, or lines
// without a number), and the register knows only the order's number (REF_CHAVE1) and the
// cheque's account. So a register row pays an order line when it is of that order and of the
// line's account, and no other line of the order carries its number: such a row is the line's
// own cheque printed under a number the line did not take.
class AlreadyPaidCheck {
public:
    struct Payment {
        QString document; // as the clerk names it: "a Ordem de Pagamento 2010"
        QString chequeNumber;
        QDate date; // the register's DATA
        Money amount;
    };

    AlreadyPaidCheck(fb::Attachment &attachment, int entityCode);

    // The payments of the cheque's document under another number than the cheque's own;
    // `orderLine` is the loaded line of a payment order (without one, the order is a document
    // like the others).
    QList<Payment> payments(const ChequeData &cheque, const std::optional<OrderLineKey> &orderLine);
    // The payments of each order line under another number than the line's own (lines that
    // print as they stand, as a grouped run prints them).
    QHash<OrderLineKey, QList<Payment>> payments(const QList<OrderLineKey> &lines);

    // Asks before the cheque prints; true to go on (at once when nothing pays its document).
    bool accepted(Prompt &prompt, const ChequeData &cheque, const std::optional<OrderLineKey> &orderLine);
    // The same for the rows of a grouped run, named in the question; No prints none of them.
    struct RunRow {
        QString name; // "cheque 860001 da Ordem de Pagamento 61"
        QList<OrderLineKey> lines;
    };
    bool accepted(Prompt &prompt, const QList<RunRow> &rows);

private:
    QList<Payment> documentPayments(const QString &type, const QString &key1, const QString &key2,
                                    const QString &chequeNumber);
    // Rows of ORDPG, CHEQORD, REF_CHAVE1, CHEQUE, DATA, VALOR; `number` is the SQL of the number
    // the lines print under.
    std::vector<QVariantList> linePayments(const QList<OrderLineKey> &lines, const QString &number,
                                           const QVariantList &numberParams);

    fb::Attachment &m_attachment;
    int m_entityCode;
};

} // namespace kivo
