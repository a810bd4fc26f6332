#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace kivo {

// What became of every leaf of an account's cheque books: a pure function of the books, the
// register's cheques of the account and the voided leaves, so that the report and its tests
// agree on one rule. Nothing here is stored: a leaf's state is derived each time.
class LeafStates {
public:
    enum class State {
        Printed, // a live register row holds the leaf
        Voided,  // recorded as voided (spoiled, cancelled, lost, other)
        Deleted, // only deleted register rows hold it
        Free,    // nothing holds it, and no later leaf of its book was used
        Skipped, // nothing holds it, while a later leaf of its book was used
    };

    struct Book {
        int id = 0;
        int first = 0;
        int last = 0;
        QDate receivedOn;
    };
    // A register row of the account.
    struct Cheque {
        qint64 numero = 0;
        QString number; // CHEQUE as stored
        QDate date;
        std::optional<qint64> cents; // VALOR, NULL kept apart from zero
        QString payee;
        QString document; // REFERENCIA
        bool deleted = false;
    };
    struct Void {
        QString number; // CHEQUE as stored (a leaf's decimal text)
        QString reason; // MOTIVO: I, C, E, O
        QString description;
        QString user;
        QDateTime at;
    };

    // Which leaves to account for: one book, or every book of the account in use in a period
    // (received then, or with a leaf printed, deleted or voided then), with the register's
    // cheques of that period that lie in no book. Without either, every book of the account.
    struct Scope {
        std::optional<int> bookId;
        std::optional<QDate> from;
        std::optional<QDate> to;
    };

    struct Line {
        std::optional<int> bookId; // none: a cheque that lies in no book
        QString number;            // the leaf's decimal text, or the register's CHEQUE
        State state = State::Free;
        std::optional<Cheque> cheque; // printed or deleted
        std::optional<Void> voided;
    };

    struct Totals {
        int printed = 0;
        int voided = 0;
        int deleted = 0;
        int free = 0;
        int skipped = 0;
        int outsideBooks = 0; // lines of cheques and voids that lie in no book, whatever their state
        qint64 printedCents = 0;
        int of(State state) const;
    };

    // The lines in order: each book in its leaf order (books by their first leaf), then what lies
    // in no book (numbers in numeric order, other texts after them). A leaf with more than one
    // live register row has a printed line for each, so that no row of the register is hidden.
    static QList<Line> lines(const QList<Book> &books, const QList<Cheque> &cheques, const QList<Void> &voids,
                             const Scope &scope = {});
    static Totals totals(const QList<Line> &lines);

    // "Impressa", "Inutilizada", ...
    static QString stateText(State state);
    // "I - Inutilizada na impressora", ... ; an unknown code is shown as stored.
    static QString reasonText(const QString &reason);
};

} // namespace kivo
