/*
 * Checks how LeafStates::lines turns books, the cheque register and the voids into one line per
 * leaf with a state, and how totals and reasonText read those lines. Small builders make printed
 * or deleted cheques and voids with fixed payee, document, user and time, and describe flattens
 * lines to book:number state strings so whole results can be compared. The cases cover leaf
 * matching on register numbers, precedence among void, deletion and reprint, the skipped rule,
 * scoping by book or by period, and the per-state counts.
 */
#include "QStringPrinter.h"
#include "leaves/LeafStates.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using State = LeafStates::State;

// Builds a live register row whose payee and document derive from numero, so numero 5 gives
// FAVORECIDO 5 and REF. ORD. PAG.: 5, with the deleted flag false.
LeafStates::Cheque printed(qint64 numero, const char *number, QDate date = QDate(2024, 3, 5), qint64 cents = 10000)
{
    return {numero, QString::fromUtf8(number), date, cents, QStringLiteral("FAVORECIDO %1").arg(numero),
            QStringLiteral("REF. ORD. PAG.: %1").arg(numero), false};
}

// Same row as printed with only the deleted flag set, so a test can tell a deletion from a live
// print of the same leaf.
LeafStates::Cheque deleted(qint64 numero, const char *number, QDate date = QDate(2024, 3, 5))
{
    LeafStates::Cheque cheque = printed(numero, number, date);
    cheque.deleted = true;
    return cheque;
}

// Builds a void with an empty description, user TESOURARIA and a 14:30 timestamp on the given day.
LeafStates::Void voided(const char *number, const char *reason, QDate on = QDate(2024, 3, 6))
{
    return {QString::fromUtf8(number), QString::fromUtf8(reason), QString(), QStringLiteral("TESOURARIA"),
            QDateTime(on, QTime(14, 30))};
}

// "101 Impressa", one per line, book lines prefixed with the book's id.
QStringList describe(const QList<LeafStates::Line> &lines)
{
    QStringList out;
    for (const LeafStates::Line &line : lines)
        out << (line.bookId ? QString::number(*line.bookId) + u':' : QStringLiteral("-:")) + line.number + u' '
                + LeafStates::stateText(line.state);
    return out;
}

TEST(LeafStates, EachLeafOfABookInOrderWithItsState)
{
    // Book 7 spans leaves 101 to 108, eight lines whenever every leaf appears once.
    const QList<LeafStates::Book> book{{7, 101, 108, QDate(2024, 1, 2)}};
    // Each case pairs register rows and voids with the full expected description of book 7.
    struct Case {
        const char *label;
        QList<LeafStates::Cheque> cheques;
        QList<LeafStates::Void> voids;
        QStringList expected;
    };
    // In case two a deleted leaf counts as used: 103 and 105 lie below 106, the last used, and
    // become Pulada, while 107 and 108 stay Livre. In case three 000101 and " 103 " match leaves
    // 101 and 103 once zeros and spaces are dropped, while 1103 lies outside 101 to 108 and 10 5
    // is no number, so both end up as outside lines at the end.
    const Case cases[] = {
        {"an unused book is all free", {}, {},
         {"7:101 Livre", "7:102 Livre", "7:103 Livre", "7:104 Livre", "7:105 Livre", "7:106 Livre", "7:107 Livre",
          "7:108 Livre"}},
        {"printed, voided and deleted leaves; free ones before the last used are skipped",
         {printed(1, "101"), deleted(2, "104"), printed(3, "106")},
         {voided("102", "I")},
         {"7:101 Impressa", "7:102 Inutilizada", "7:103 Pulada", "7:104 Excluída", "7:105 Pulada", "7:106 Impressa",
          "7:107 Livre", "7:108 Livre"}},
        {"numbers as the register holds them: zeros, spaces, a leaf of another book",
         {printed(1, "000101"), printed(2, " 103 "), printed(3, "1103"), printed(4, "10 5")},
         {},
         {"7:101 Impressa", "7:102 Pulada", "7:103 Impressa", "7:104 Livre", "7:105 Livre", "7:106 Livre",
          "7:107 Livre", "7:108 Livre", "-:1103 Impressa", "-:10 5 Impressa"}},
        {"a voided leaf hides the row it voided; a reprinted deleted leaf is printed",
         {deleted(1, "101"), deleted(2, "102"), printed(3, "102")},
         {voided("101", "C")},
         {"7:101 Inutilizada", "7:102 Impressa", "7:103 Livre", "7:104 Livre", "7:105 Livre", "7:106 Livre",
          "7:107 Livre", "7:108 Livre"}},
        {"two live rows of one leaf are both shown",
         {printed(9, "108"), printed(4, "108")},
         {},
         {"7:101 Pulada", "7:102 Pulada", "7:103 Pulada", "7:104 Pulada", "7:105 Pulada", "7:106 Pulada",
          "7:107 Pulada", "7:108 Impressa", "7:108 Impressa"}},
        {"a lost book voided whole",
         {},
         {voided("101", "E"), voided("102", "E"), voided("103", "E"), voided("104", "E"), voided("105", "E"),
          voided("106", "E"), voided("107", "E"), voided("108", "E")},
         {"7:101 Inutilizada", "7:102 Inutilizada", "7:103 Inutilizada", "7:104 Inutilizada", "7:105 Inutilizada",
          "7:106 Inutilizada", "7:107 Inutilizada", "7:108 Inutilizada"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // In case four 101 has both a void and a deleted row and shows once as Inutilizada, and
        // 102's reprint replaces its deleted row; in case five two live rows on 108 give two
        // lines, leaving 101 to 107 Pulada.
        EXPECT_EQ(describe(LeafStates::lines(book, c.cheques, c.voids)), c.expected);
    }
}

TEST(LeafStates, TheLinesCarryWhatTheRegisterAndTheVoidHold)
{
    // Book 1 spans 10 to 12: leaf 10 printed, leaf 11 deleted and then voided, leaf 12 untouched.
    const QList<LeafStates::Line> lines =
        LeafStates::lines({{1, 10, 12, {}}}, {printed(5, "10", QDate(2024, 2, 1), 123456), deleted(6, "11")},
                          {voided("11", "O")});
    ASSERT_EQ(lines.size(), 3);
    ASSERT_TRUE(lines[0].cheque);
    EXPECT_EQ(lines[0].cheque->numero, 5);
    EXPECT_EQ(lines[0].cheque->cents, 123456);
    EXPECT_EQ(lines[0].cheque->payee, "FAVORECIDO 5");
    ASSERT_TRUE(lines[1].voided);
    EXPECT_EQ(lines[1].voided->user, "TESOURARIA");
    ASSERT_TRUE(lines[1].cheque) << "the voided cheque's row goes along";
    EXPECT_EQ(lines[1].cheque->numero, 6);
    // The free leaf 12 carries neither a register row nor a void.
    EXPECT_FALSE(lines[2].cheque);
    EXPECT_FALSE(lines[2].voided);
}

TEST(LeafStates, ScopeOfABookOrOfAPeriod)
{
    // The books are listed out of order; the whole-account case expects them sorted by first leaf,
    // 101, 201, 301.
    const QList<LeafStates::Book> books{{2, 201, 203, QDate(2024, 1, 10)}, {1, 101, 103, QDate(2023, 11, 1)},
                                        {3, 301, 302, QDate(2024, 6, 1)}};
    // ABC-1 and 999 match no book; the deleted abc-1 row adds no line in any case below, though
    // ABC-1 does.
    const QList<LeafStates::Cheque> cheques{printed(1, "101", QDate(2023, 12, 1)), printed(2, "202", QDate(2024, 2, 1)),
                                            printed(3, "ABC-1", QDate(2024, 2, 3)), printed(4, "999", QDate(2023, 12, 5)),
                                            deleted(5, "abc-1", QDate(2024, 2, 4))};
    // The void of 103 is dated February, which pulls book 1 into the February scope; the void of
    // 77 becomes an outside line.
    const QList<LeafStates::Void> voids{voided("103", "I", QDate(2024, 2, 20)), voided("77", "O", QDate(2024, 2, 21))};
    struct Case {
        const char *label;
        LeafStates::Scope scope;
        QStringList expected;
    };
    // In February book 3 is absent, neither received nor used then, and the December 999 is left
    // out. In the open-ended case up to 2023-12-31, book 1, printed in December and received in
    // November, is shown whole, including 103 voided in February, while book 2, received in
    // January, drops out.
    const Case cases[] = {
        {"one book: its leaves only, nothing outside books", {2, {}, {}}, {"2:201 Pulada", "2:202 Impressa", "2:203 Livre"}},
        {"the whole account: books by first leaf, then what lies in no book",
         {},
         {"1:101 Impressa", "1:102 Pulada", "1:103 Inutilizada", "2:201 Pulada", "2:202 Impressa", "2:203 Livre",
          "3:301 Livre", "3:302 Livre", "-:77 Inutilizada", "-:999 Impressa", "-:ABC-1 Impressa"}},
        {"february: the books used then, whole, and the outside cheques of february",
         {{}, QDate(2024, 2, 1), QDate(2024, 2, 29)},
         {"1:101 Impressa", "1:102 Pulada", "1:103 Inutilizada", "2:201 Pulada", "2:202 Impressa", "2:203 Livre",
          "-:77 Inutilizada", "-:ABC-1 Impressa"}},
        {"a book received in the period counts though unused", {{}, QDate(2024, 6, 1), QDate(2024, 6, 30)},
         {"3:301 Livre", "3:302 Livre"}},
        {"an open end", {{}, std::nullopt, QDate(2023, 12, 31)}, {"1:101 Impressa", "1:102 Pulada", "1:103 Inutilizada",
                                                                  "-:999 Impressa"}},
        {"a period with nothing", {{}, QDate(2025, 1, 1), QDate(2025, 1, 31)}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(describe(LeafStates::lines(books, cheques, voids, c.scope)), c.expected);
    }
}

TEST(LeafStates, TotalsPerStateAndOfThePrintedAmount)
{
    // A printed row whose cents are cleared still counts as printed but adds nothing to the
    // amount.
    LeafStates::Cheque noValue = printed(3, "3");
    noValue.cents.reset();
    // Leaves 1 to 6: 1 printed, 2 deleted, 3 printed without value, 4 skipped below the void on 5,
    // and 6 free; X9 lies outside.
    const QList<LeafStates::Line> lines = LeafStates::lines(
        {{1, 1, 6, {}}}, {printed(1, "1", {}, 250050), deleted(2, "2"), noValue, printed(4, "X9", {}, 1000)},
        {voided("5", "C")});
    const LeafStates::Totals totals = LeafStates::totals(lines);
    // Printed counts 1, 3 and the outside X9, so an outside cheque counts both here and in
    // outsideBooks.
    EXPECT_EQ(totals.printed, 3);
    EXPECT_EQ(totals.voided, 1);
    EXPECT_EQ(totals.deleted, 1);
    EXPECT_EQ(totals.skipped, 1);
    EXPECT_EQ(totals.free, 1);
    EXPECT_EQ(totals.outsideBooks, 1);
    // 250050 + 1000 = 251050; the valueless leaf 3 contributes nothing.
    EXPECT_EQ(totals.printedCents, 251050);
    // of returns the same count as the named field for that state.
    EXPECT_EQ(totals.of(State::Skipped), 1);
}

TEST(LeafStates, ReasonTexts)
{
    EXPECT_EQ(LeafStates::reasonText("I"), "I - Inutilizada na impressora");
    // A lowercase letter is matched as its uppercase code.
    EXPECT_EQ(LeafStates::reasonText("c"), "C - Cancelada antes da entrega");
    EXPECT_EQ(LeafStates::reasonText("E"), "E - Extraviada ou roubada");
    EXPECT_EQ(LeafStates::reasonText("O"), "O - Outro motivo");
    // An unknown code comes back unchanged, with no description.
    EXPECT_EQ(LeafStates::reasonText("Z"), "Z");
}

} // namespace
} // namespace kivo
