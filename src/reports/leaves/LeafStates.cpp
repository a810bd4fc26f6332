/*
 * Derives the state of every leaf from the books, the register rows and the voids. lines first
 * files each cheque and void under its number: a leaf number goes to byLeaf, any other text to
 * byText. It then walks each book in scope leaf by leaf, turning free leaves before the last used
 * one into skipped. Unless one book was asked for, it adds what lies in no book. totals counts the
 * lines per state and the printed value, and the text functions give the labels the report prints.
 */
#include "LeafStates.h"

#include "ledger/LeafNumber.h"

#include <QMap>
#include <algorithm>

namespace kivo {

namespace {

using Cheque = LeafStates::Cheque;
using Void = LeafStates::Void;
using Line = LeafStates::Line;
using State = LeafStates::State;

bool inPeriod(const QDate &date, const LeafStates::Scope &scope)
{
    // A line with no valid date never falls in a period, even an open one.
    if (!date.isValid())
        return false;
    return (!scope.from || date >= *scope.from) && (!scope.to || date <= *scope.to);
}

bool hasPeriod(const LeafStates::Scope &scope)
{
    return scope.from.has_value() || scope.to.has_value();
}

// Everything the register and the voids hold under one number.
struct Holders {
    QList<Cheque> live;
    QList<Cheque> deleted;
    std::optional<Void> voided;

    // True if any register row, deleted or not, or the void is dated within the scope's period.
    bool touchedIn(const LeafStates::Scope &scope) const
    {
        for (const QList<Cheque> *rows : {&live, &deleted})
            for (const Cheque &cheque : *rows)
                if (inPeriod(cheque.date, scope))
                    return true;
        return voided && inPeriod(voided->at.date(), scope);
    }
};

// The lines of one number: a void first (with the row it voided, if any), then every live row;
// only deleted rows make one deleted line; nothing at all, a free line.
QList<Line> linesOf(const std::optional<int> &bookId, const QString &number, const Holders &holders)
{
    QList<Line> out;
    if (holders.voided) {
        // With a void and deleted rows, the void line carries the first deleted row, the one with
        // the lowest numero.
        Line line{bookId, number, State::Voided, std::nullopt, holders.voided};
        if (!holders.deleted.isEmpty())
            line.cheque = holders.deleted.front();
        out << line;
    }
    for (const Cheque &cheque : holders.live)
        out << Line{bookId, number, State::Printed, cheque, std::nullopt};
    // A number with one live and one deleted row gives only the printed line; deleted rows show
    // only when nothing else holds the number.
    if (out.isEmpty() && !holders.deleted.isEmpty())
        out << Line{bookId, number, State::Deleted, holders.deleted.front(), std::nullopt};
    if (out.isEmpty())
        out << Line{bookId, number, State::Free, std::nullopt, std::nullopt};
    return out;
}

QString numberKey(const QString &number)
{
    // So " a1" and "A1" share one entry in byText.
    return number.trimmed().toUpper();
}

} // namespace

QList<LeafStates::Line> LeafStates::lines(const QList<Book> &books, const QList<Cheque> &cheques,
                                          const QList<Void> &voids, const Scope &scope)
{
    QMap<int, Holders> byLeaf;
    QMap<QString, Holders> byText; // numbers that are no leaf
    auto holdersOf = [&](const QString &number) -> Holders & {
        // A number that LeafNumber::of reads as a leaf goes to byLeaf; any other text goes to
        // byText under its trimmed capitals.
        const std::optional<int> leaf = LeafNumber::of(number);
        return leaf ? byLeaf[*leaf] : byText[numberKey(number)];
    };
    QList<Cheque> ordered = cheques;
    // Sorted by numero, so each number's rows, and the front() that linesOf takes, follow that
    // order.
    std::sort(ordered.begin(), ordered.end(), [](const Cheque &a, const Cheque &b) { return a.numero < b.numero; });
    for (const Cheque &cheque : ordered)
        (cheque.deleted ? holdersOf(cheque.number).deleted : holdersOf(cheque.number).live) << cheque;
    // A second void of the same number replaces the first.
    for (const Void &voided : voids)
        holdersOf(voided.number).voided = voided;

    QList<Book> sorted = books;
    std::sort(sorted.begin(), sorted.end(), [](const Book &a, const Book &b) { return a.first < b.first; });
    auto inSomeBook = [&sorted](int leaf) {
        return std::any_of(sorted.begin(), sorted.end(), [leaf](const Book &b) { return leaf >= b.first && leaf <= b.last; });
    };
    // Under a period, a book counts if it was received then or if any leaf from its first to its
    // last was touched then; lowerBound skips the leaves below the book.
    auto bookInScope = [&](const Book &book) {
        if (scope.bookId)
            return book.id == *scope.bookId;
        if (!hasPeriod(scope) || inPeriod(book.receivedOn, scope))
            return true;
        for (auto it = byLeaf.lowerBound(book.first); it != byLeaf.end() && it.key() <= book.last; ++it)
            if (it->touchedIn(scope))
                return true;
        return false;
    };

    QList<Line> out;
    for (const Book &book : std::as_const(sorted)) {
        if (!bookInScope(book))
            continue;
        const qsizetype start = out.size();
        qsizetype lastUsed = -1;
        for (qint64 leaf = book.first; leaf <= book.last; ++leaf) {
            const auto found = byLeaf.constFind(int(leaf));
            const QList<Line> leafLines = linesOf(book.id, QString::number(leaf), found == byLeaf.cend() ? Holders{} : *found);
            out << leafLines;
            // lastUsed is the index of the last line of the book's last non-free leaf.
            if (leafLines.front().state != State::Free)
                lastUsed = out.size() - 1;
        }
        // Book 101-105 with 101 and 104 printed: 102 and 103 become Skipped, and 105 stays Free.
        for (qsizetype i = start; i < lastUsed; ++i)
            if (out[i].state == State::Free)
                out[i].state = State::Skipped;
    }
    // When one book is asked for, cheques outside the books are left out.
    if (scope.bookId)
        return out;

    // What lies in no book of the account: numbered leaves first, then other texts.
    auto outside = [&](const QString &number, const Holders &holders) {
        if (hasPeriod(scope) && !holders.touchedIn(scope))
            return;
        out << linesOf(std::nullopt, number, holders);
    };
    // QMap iterates in key order, so outside leaves come in numeric order, before the texts.
    for (auto it = byLeaf.cbegin(); it != byLeaf.cend(); ++it)
        if (!inSomeBook(it.key()))
            outside(QString::number(it.key()), *it);
    for (auto it = byText.cbegin(); it != byText.cend(); ++it) {
        const Holders &holders = *it;
        // Each byText entry was made by adding a row or a void, so at least one of the three
        // exists; the first stored text names the line.
        const QString stored = !holders.live.isEmpty() ? holders.live.front().number
                               : !holders.deleted.isEmpty() ? holders.deleted.front().number
                                                            : holders.voided->number;
        outside(stored.trimmed(), holders);
    }
    return out;
}

int LeafStates::Totals::of(State state) const
{
    switch (state) {
    case State::Printed: return printed;
    case State::Voided: return voided;
    case State::Deleted: return deleted;
    case State::Free: return free;
    case State::Skipped: return skipped;
    }
    return 0;
}

LeafStates::Totals LeafStates::totals(const QList<Line> &lines)
{
    Totals totals;
    for (const Line &line : lines) {
        switch (line.state) {
        case State::Printed:
            ++totals.printed;
            // A printed row with no VALOR counts as a leaf but adds nothing to the value.
            totals.printedCents += line.cheque && line.cheque->cents ? *line.cheque->cents : 0;
            break;
        case State::Voided: ++totals.voided; break;
        case State::Deleted: ++totals.deleted; break;
        case State::Free: ++totals.free; break;
        case State::Skipped: ++totals.skipped; break;
        }
        // Counted besides the state, so outsideBooks overlaps the per-state counts.
        if (!line.bookId)
            ++totals.outsideBooks;
    }
    return totals;
}

QString LeafStates::stateText(State state)
{
    switch (state) {
    case State::Printed: return QStringLiteral("Impressa");
    case State::Voided: return QStringLiteral("Inutilizada");
    case State::Deleted: return QStringLiteral("Excluída");
    case State::Free: return QStringLiteral("Livre");
    case State::Skipped: return QStringLiteral("Pulada");
    }
    return {};
}

QString LeafStates::reasonText(const QString &reason)
{
    const QString code = reason.trimmed().toUpper();
    if (code == u"I")
        return QStringLiteral("I - Inutilizada na impressora");
    if (code == u"C")
        return QStringLiteral("C - Cancelada antes da entrega");
    if (code == u"E")
        return QStringLiteral("E - Extraviada ou roubada");
    if (code == u"O")
        return QStringLiteral("O - Outro motivo");
    // An unknown code comes back as stored, untrimmed.
    return reason;
}

} // namespace kivo
