#include "AmountLinesFit.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace kivo;

// 1.777.777,77: 103 characters, three lines when wrapped at 50.
const QString millions = QString::fromUtf8(
    "UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS");
// 1.234,56: two lines when wrapped at 50.
const QString thousands = QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");

struct FitCase {
    const char *name;
    QString words;
    AmountLinesRoom room;
    AmountLinesWrap wrap;
    std::optional<std::pair<const char *, const char *>> lines; // nothing: refused
};

TEST(AmountLinesFit, TheWholeWordsOnTwoLinesThatFitTheirRoomOrNothing)
{
    using enum AmountLinesWrap;
    const FitCase cases[] = {
        // The usual wrap at 50 wherever it fits, however much room there is.
        {"UsualWrap", thousands, {98, 99}, Balanced,
         std::pair{"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E", "CINQUENTA E SEIS CENTAVOS"}},
        // Its third line is not dropped: the words go over two longer lines, each as little
        // full as can be.
        {"LongerLinesBalanced", millions, {98, 99}, Balanced,
         std::pair{"UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS",
                   "E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"}},
        {"LongerFirstLine", millions, {80, 40}, Balanced,
         std::pair{"UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE",
                   "REAIS E SETENTA E SETE CENTAVOS"}},
        // A line the usual wrap overfills takes fewer words.
        {"UsualWrapTooLongForTheFirstLine", thousands, {40, 60}, Balanced,
         std::pair{"UM MIL, DUZENTOS E TRINTA E", "QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"}},
        {"OneLineWithoutASecond", thousands, {70, 0}, Balanced,
         std::pair{"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS", ""}},
        {"NoRoomForTheWords", millions, {50, 50}, Balanced, std::nullopt},
        {"NoLinesAtAll", thousands, {0, 0}, Balanced, std::nullopt},
        // A printer that wraps its words itself fills its first line.
        {"DeviceFillsItsFirstLine", millions, {54, 60}, FirstLineFull,
         std::pair{"UM MILHÃO, SETECENTOS E SETENTA E SETE MIL, SETECENTOS",
                   "E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"}},
        {"DeviceSecondLineTooShort", millions, {45, 50}, FirstLineFull, std::nullopt},
        {"DeviceOneLine", QStringLiteral("CEM REAIS"), {54, 60}, FirstLineFull, std::pair{"CEM REAIS", ""}},
        {"NoWords", QString(), {0, 0}, FirstLineFull, std::pair{"", ""}},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AmountLines> lines = fitAmountLines(c.words, c.room, c.wrap);
        ASSERT_EQ(lines.has_value(), c.lines.has_value());
        if (!lines)
            continue;
        EXPECT_EQ(lines->line1, QString::fromUtf8(c.lines->first));
        EXPECT_EQ(lines->line2, QString::fromUtf8(c.lines->second));
    }
}

} // namespace
