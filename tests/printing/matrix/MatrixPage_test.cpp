/*
 * A MatrixPage is a fixed grid of cells. Each placed text overwrites only the cells it covers and
 * is clipped at the right edge and the last line. Bold belongs to each cell, not to the text.
 * matrixPrintable turns text into exactly one printable character per input character, so control
 * codes can never reach the printer.
 */
#include "matrix/MatrixPage.h"
#include "matrix/MatrixText.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

MatrixPage smallPage()
{
    return MatrixPage(MatrixPageFormat{6, 3, 10, MatrixPitch::Cpi10});
}

TEST(MatrixPage, LaterTextOverwritesWhatItCoversAndPageCutsTheRest)
{
    struct Case {
        const char *name;
        const char *before; // at line 1, column 1
        int line, column;
        const char *text;
        QStringList expected;
    };
    const Case cases[] = {
        {"inside", "", 2, 3, "ABC", {"", "  ABC", ""}},
        {"overlap keeps the tail of the earlier text", "1234567890", 1, 2, "xy", {"1xy4567890", "", ""}},
        {"blanks overwrite too", "1234567890", 1, 3, "  ", {"12  567890", "", ""}},
        {"cut at the last column", "1234567", 1, 8, "ABCDE", {"1234567ABC", "", ""}},
        {"past the last column", "1234567890", 1, 11, "Z", {"1234567890", "", ""}},
        {"past the last line", "", 4, 1, "Z", {"", "", ""}},
    };
    for (const Case &c : cases) {
        MatrixPage page = smallPage();
        page.place(1, 1, QString::fromUtf8(c.before));
        page.place(c.line, c.column, QString::fromUtf8(c.text));
        // Lines are returned without trailing blanks, and empty lines come back as empty strings.
        EXPECT_EQ(page.lines(), c.expected) << c.name;
    }
}

TEST(MatrixPage, BoldBelongsToTheCellsOfTheBoldText)
{
    MatrixPage page = smallPage();
    page.place(1, 1, u"normal");
    page.place(1, 3, u"BO", MatrixStyle::Bold);
    EXPECT_FALSE(page.cell(1, 2).bold);
    EXPECT_TRUE(page.cell(1, 3).bold);
    EXPECT_TRUE(page.cell(1, 4).bold);
    EXPECT_FALSE(page.cell(1, 5).bold);
    EXPECT_EQ(page.lastUsedLine(), 1);
}

TEST(MatrixText, PrintableKeepsOneCharacterForEachAndNoControlCodes)
{
    // Accents and diaeresis are dropped, º and ª become o and a, and ´ becomes a space. Escape,
    // tab, CR and LF each become a space, so an embedded escape sequence loses its escape byte. A
    // character with no match becomes "?".
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("São Paulo - AÇÃO"), QStringLiteral("Sao Paulo - ACAO")},
        {QStringLiteral("nº 1ª"), QStringLiteral("no 1a")},
        {QStringLiteral("üÜ´`"), QStringLiteral("uU `")},
        {QStringLiteral("a\x1b" "Eb\tc\r\n"), QStringLiteral("a Eb c  ")},
        {QStringLiteral("€ 5"), QStringLiteral("? 5")},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(matrixPrintable(input), expected) << input.toStdString();
}

} // namespace
} // namespace kivo
