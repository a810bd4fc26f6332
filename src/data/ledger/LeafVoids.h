#pragma once

#include "ChequeEventLog.h"
#include "LeafNumber.h"

#include <QDateTime>
#include <optional>

namespace kivo {

class Environment;

namespace fb {
class Attachment;
class Transaction;
}

// The voided leaves (CHEQUE_INUTILIZADO). A voided number is consumed: it is never offered
// as the next leaf, the duplicate check finds it, and no reprint revives its register row.
// Each void takes the leaf's key row first, as a recording does, so that a void and a print
// of the same leaf at once leave exactly one of them; it is written with its CHEQUE_EVENTO
// 'INUTILIZADO' in one transaction.
class LeafVoids {
public:
    enum class Reason : char {
        Spoiled = 'I',   // spoiled in the printer
        Cancelled = 'C', // cancelled before delivery
        Lost = 'E',      // lost or stolen
        Other = 'O',     // other, with a description
    };
    static QString reasonText(Reason reason);
    static QList<Reason> reasons();

    // A void as the table holds it.
    struct Void {
        Reason reason = Reason::Other;
        QString description;
        std::optional<int> registerRow;
        QDateTime at;
        QString user;
        QString station;
    };

    LeafVoids(fb::Attachment &attachment, const Environment &environment)
        : m_attachment(attachment), m_environment(environment) {}

    // The void of a cheque number of an account, if any (empty on a database without the ledger).
    static std::optional<Void> find(fb::Attachment &attachment, const QString &bank, const QString &agency,
                                    const QString &account, const QString &cheque);
    // What the clerk is told of a voided number about to be printed.
    static QString voidedChequeMessage(const QString &cheque, const Void &voided);

    // Voids a printed cheque: its register row (NUMERO) is marked deleted and the void recorded.
    // Empty when done, else the refusal (already voided, row gone); nothing is written then.
    QString voidPrinted(int registerRow, Reason reason, const QString &description);
    // Voids unused leaves first..last of an account (a lost book, a torn leaf): all of them or,
    // when one is used, voided or taken by a station, none.
    QString voidUnused(const QString &bank, const QString &agency, const QString &account, int first, int last,
                       Reason reason, const QString &description);
    // Records a leaf spoiled by a failed print, with no live register row; nothing when it is
    // voided already. Inside the caller's transaction.
    void recordSpoiled(fb::Transaction &transaction, const LeafKey &leaf, const QString &description);

    // One void with its event, inside the caller's transaction, after the leaf's key row was taken.
    void record(fb::Transaction &transaction, const LeafKey &leaf, Reason reason, const QString &description,
                std::optional<int> registerRow);

private:
    fb::Attachment &m_attachment;
    const Environment &m_environment;
};

} // namespace kivo
