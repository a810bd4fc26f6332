/*
 * Checks the text-mode cheque for matrix and slip printers. CarregaColunasLayout turns seven
 * layout lefts into character columns, and textModeCheque writes Windows-1252 bytes at those
 * columns, adding the stub lines when ckCanhoto is set. textModeWordLines decides the two lines of
 * the amount in words, and textModeFeed gives the feed after the cheque. Tests trace the columns,
 * the asterisk fill, the breaks in the words, and the extra lines that some banks and kinds add.
 */
#include "SampleCheque.h"

#include "Windows1252.h"
#include "TextRoutines.h"
#include "protocols/CopyTextParts.h"
#include "protocols/TextModeCheque.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kivo;

namespace {

// With the stub, (left + 5 + 36) / 3 applied to these lefts matches each expected column, e.g.
// payee (30 + 41) / 3 ≈ 23.7 → 24, city 27, day 30, month 34 and year 37.
const LayoutLefts lefts = {100, 20, 30, 40, 50, 60, 70};

TEST(TextModeColumns, FollowTheLayoutWithAndWithoutStub)
{
    const TextModeColumns stub = CarregaColunasLayout(lefts, true);
    EXPECT_EQ(stub.value, 47); // (100 + 5 + 36) / 3
    EXPECT_EQ(stub.amountLine1, 20);
    EXPECT_EQ(stub.amountLine2, 17);
    EXPECT_EQ(stub.payee, 24);
    EXPECT_EQ(stub.city, 27);
    EXPECT_EQ(stub.day, 30);
    EXPECT_EQ(stub.month, 34);
    EXPECT_EQ(stub.year, 37);
    EXPECT_EQ(stub.width, 74);

    const TextModeColumns plain = CarregaColunasLayout(lefts, false);
    // Without the stub the 36 is dropped: (100 + 5) / 3 = 35.
    EXPECT_EQ(plain.value, 35);
    EXPECT_EQ(plain.amountLine2, 5);
    EXPECT_EQ(plain.width, 64);
}

TEST(TextModeColumns, HalvesGoToTheEvenNeighbour)
{
    // (left + 5) / 3 lands on a half for the first four: 7.5 / 3 = 2.5 → 2, then 3.5 → 4, 4.5 → 4
    // and 5.5 → 6; 7.6 / 3 ≈ 2.53 rounds to 3.
    const std::pair<double, int> cases[] = {{2.5, 2}, {5.5, 4}, {8.5, 4}, {11.5, 6}, {2.6, 3}};
    for (const auto &[left, expected] : cases) {
        LayoutLefts l{};
        l[0] = left;
        EXPECT_EQ(CarregaColunasLayout(l, false).value, expected) << left;
    }
}

TEST(TextModeColumns, AsterisksFillUpToOneMoreThanTheWidth)
{
    // Fills from the text's length up to width + 1: 75 − 70 = 5 asterisks, and a text already 75
    // or longer gets none.
    EXPECT_EQ(PreencheAsteriscos(QString(70, u' '), 74), QStringLiteral("*****"));
    EXPECT_EQ(PreencheAsteriscos(QString(75, u' '), 74), QString());
    EXPECT_EQ(PreencheAsteriscos(QString(90, u' '), 74), QString());
}

// Sets only the kind; every other option keeps its default.
PrinterOptions matrixOptions()
{
    PrinterOptions options;
    options.printerKind = PrinterKind::Matricial;
    return options;
}

TEST(TextModeCheque, ShortAmountWithStubByteForByte)
{
    ChequeData data = test::sampleCheque();
    data.amountText = QStringLiteral("1,00");
    const PrinterOptions options = matrixOptions(); // bold and stub checked
    const QByteArray bytes = textModeCheque(data, CarregaColunasLayout(lefts, true), options);

    const QString pad = QStringLiteral(" ");
    // The init sequence, then ESC E only because bold is on.
    QString expected = QStringLiteral("\x1B@\x11\x1B" "0\x1Bx0\x1B" "E\r\n");
    // The value sits between '#' marks at column 47.
    expected += pad.repeated(47) + QStringLiteral("#1,00#\r\n");
    expected += QStringLiteral("     COD:321\r\n");
    const QString a = pad.repeated(20) + QStringLiteral("(um real)");
    // The words are lower case without accents, in parentheses, from column 20, filled with '*' to
    // 75 characters, which is width + 1.
    expected += a + QString(75 - a.size(), u'*') + QStringLiteral("\r\n");
    // Stub lines sit between the cheque lines: payee code, short payee of 12 characters, and stub
    // date.
    expected += QStringLiteral("  JOSE DA CONC\r\n");
    // A second words line with nothing left to print is all asterisks from column 17 to 75.
    expected += pad.repeated(17) + QString(58, u'*') + QStringLiteral("\r\n");
    expected += QStringLiteral("   05/01/2025\r\n");
    expected += pad.repeated(24) + QStringLiteral("JOSE DA CONCEICAO\r\n\r\n");
    // City, day, month name and year share one printed line, separated by CR alone.
    expected += pad.repeated(27) + QStringLiteral("SAO JOSE\r");
    expected += pad.repeated(30) + QStringLiteral("05\r");
    expected += pad.repeated(34) + QStringLiteral("janeiro\r");
    expected += pad.repeated(37) + QStringLiteral("2025\r\n");
    // The stub ends with the commitment and parcel, then the value again.
    expected += QStringLiteral("  EMP: 145/2\r\n\r\n    #1,00#\r\n");
    EXPECT_EQ(bytes, toWindows1252(expected));
}

QStringList linesOf(const QByteArray &bytes)
{
    // Splits the decoded bytes at CRLF; a trailing CRLF leaves an empty last entry.
    return fromWindows1252(bytes).split(QStringLiteral("\r\n"));
}

TEST(TextModeCheque, WithoutStubTheStubLinesAreEmpty)
{
    PrinterOptions options = matrixOptions();
    options.ckCanhoto = false;
    options.ckNegrito = false;
    const QStringList lines = linesOf(textModeCheque(test::sampleCheque(), CarregaColunasLayout(lefts, false), options));
    // No ESC E is sent without bold.
    EXPECT_EQ(lines[0], QStringLiteral("\x1B@\x11\x1B" "0\x1Bx0"));
    EXPECT_EQ(lines[2], QString());  // no payee code
    EXPECT_EQ(lines[4], QString());  // no short payee
    EXPECT_EQ(lines[6], QString());  // no date
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines[lines.size() - 2], QString()); // one empty line instead of the commitment
}

TEST(TextModeCheque, LongAmountBreaksAtTheLastSpaceWithinTheLine)
{
    const TextModeColumns columns = CarregaColunasLayout(lefts, true);
    const QStringList lines = linesOf(textModeCheque(test::sampleCheque(), columns, matrixOptions()));
    const QString first = lines[3];
    const QString second = lines[5];
    EXPECT_LE(first.size(), columns.width);
    // The first line starts with '(' at column 20 and fits the width without asterisks.
    EXPECT_TRUE(first.startsWith(QString(20, u' ') + u'('));
    EXPECT_FALSE(first.contains(u'*'));
    EXPECT_TRUE(second.startsWith(QString(17, u' ')));
    EXPECT_NE(second[17], u' ');
    // The second line starts with a word at column 17 and is filled with asterisks to width + 1.
    EXPECT_EQ(second.size(), columns.width + 1);
    // Nothing is lost between the two lines.
    const QString words = first.mid(21) + u' ' + second.mid(17).remove(u'*');
    EXPECT_TRUE(words.endsWith(u')'));
    EXPECT_FALSE(words.contains(QStringLiteral("  ")));
}

TEST(TextModeCheque, AmountLongerThanTwoLinesKeepsTheRestWithoutAsterisks)
{
    const LayoutLefts farRight = {100, 150, 30, 40, 50, 60, 70};
    // Moving the first words line to (150 + 41) / 3 ≈ 64 leaves less room, so the rest spills past
    // width + 1.
    const TextModeColumns columns = CarregaColunasLayout(farRight, true);
    const QStringList lines = linesOf(textModeCheque(test::sampleCheque(), columns, matrixOptions()));
    const QString second = lines[5];
    EXPECT_GT(second.size(), columns.width + 1);
    EXPECT_FALSE(second.contains(u'*'));
    EXPECT_TRUE(second.endsWith(u')'));
}

// The words the register keeps for a text-mode cheque are those of its printed lines; words
// whose second line would run past the cheque (W + 1 characters) have no lines: the print
// command refuses them.
TEST(TextModeCheque, WordLinesAreThePrintedOnesOrNothingPastTheCheque)
{
    const struct {
        const char *name;
        const char *amount;
        bool stub;
        std::optional<std::pair<const char *, const char *>> lines;
    } cases[] = {
        {"OneLine", "1,00", true, std::pair{"UM REAL", ""}},
        {"TwoLines", "1.234,56", true,
         std::pair{"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA", "E SEIS CENTAVOS"}},
        {"PastTheChequeWithStub", "1.777.777,77", true, std::nullopt},
        {"WithoutStubTheLinesStartFurtherLeft", "1.777.777,77", false,
         std::pair{"UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS",
                   "E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ChequeData data = test::sampleCheque();
        data.amountText = QString::fromUtf8(c.amount);
        const TextModeColumns columns = CarregaColunasLayout(lefts, c.stub);
        const QString words = amountInWords(data.amountText);
        // The result is nullopt when the second line would pass W + 1. The lines keep capitals and
        // accents, while the print shows them lowercased without accents.
        const std::optional<AmountLines> lines = textModeWordLines(words, columns);
        ASSERT_EQ(lines.has_value(), c.lines.has_value());
        if (!lines)
            continue;
        EXPECT_EQ(lines->line1, QString::fromUtf8(c.lines->first));
        EXPECT_EQ(lines->line2, QString::fromUtf8(c.lines->second));
        PrinterOptions options = matrixOptions();
        options.ckCanhoto = c.stub;
        const QStringList printed = linesOf(textModeCheque(data, columns, options));
        // The mid skips the '(' at the first line's column.
        EXPECT_EQ(printed[3].mid(columns.amountLine1 + 1).remove(u'*').remove(u')'),
                  SemAcentos(lines->line1.toLower()));
    }
}

TEST(TextModeCheque, Bank399AndSlipAddEmptyLinesBeforeTheCity)
{
    const TextModeColumns columns = CarregaColunasLayout(lefts, false);
    PrinterOptions options = matrixOptions();
    options.ckCanhoto = false;
    // Counts the empty lines before the line that holds the city and its CR.
    const auto emptyLinesBeforeCity = [&](const ChequeData &data, const PrinterOptions &o) {
        const QStringList lines = linesOf(textModeCheque(data, columns, o));
        int empty = 0;
        for (const QString &line : lines) {
            if (line.contains(QStringLiteral("SAO JOSE\r")))
                break;
            empty += line.isEmpty();
        }
        return empty;
    };
    ChequeData data = test::sampleCheque();
    const int base = emptyLinesBeforeCity(data, options);
    data.bankCode = QStringLiteral("399");
    // Bank code 399 adds four empty lines, and the Slip kind adds two more.
    EXPECT_EQ(emptyLinesBeforeCity(data, options), base + 4);
    options.printerKind = PrinterKind::Slip;
    EXPECT_EQ(emptyLinesBeforeCity(data, options), base + 6);
}

TEST(TextModeCheque, EmptyDateMaskLeavesOutTheMonth)
{
    ChequeData data = test::sampleCheque();
    data.dateText = QStringLiteral("  /  /    ");
    const QString text = fromWindows1252(textModeCheque(data, CarregaColunasLayout(lefts, false), matrixOptions()));
    EXPECT_FALSE(text.contains(QStringLiteral("janeiro")));
    // The day at column 18 and the year at 25 are blank, and no month segment comes between them.
    EXPECT_TRUE(text.contains(QString(18, u' ') + QStringLiteral("  \r") + QString(25, u' ') + QStringLiteral("    \r\n")));
}

TEST(TextModeFeed, ContinuousFormOrFourLineFeeds)
{
    PrinterOptions options;
    options.ckFormulario = true;
    options.linhasPrint = 3;
    // Continuous form gives linhasPrint line feeds and two CRLF; otherwise the feed is four line
    // feeds and one CRLF.
    EXPECT_EQ(textModeFeed(options), QByteArray("\n\n\n\r\n\r\n"));
    options.ckFormulario = false;
    EXPECT_EQ(textModeFeed(options), QByteArray("\n\n\n\n\r\n"));
}

} // namespace
