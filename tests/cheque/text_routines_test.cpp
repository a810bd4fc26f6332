/*
 * Checks the Portuguese text helpers the cheque code uses. It covers two ways of stripping
 * accents, capitals over the Windows-1252 letters, fixed-width cutting and padding, digit
 * extraction for amounts, right trimming, month names, and the wrapping of the amount in words
 * into at most two lines. Each test pins its edge cases, such as empty input, widths of zero or
 * less, and characters outside the handled tables.
 */
#include "TextRoutines.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace kivo;

// The source literals are UTF-8, so every accented expectation goes through fromUtf8.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(TextRoutines, AccentRemoval)
{
    const QString accented = u8("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    EXPECT_EQ(SemAcentos(accented), u8("aaeouaoaeioucuAAEOUAOAEIOUCU"));
    // RemoveAcentos also turns the signs ºª`´ into hyphens, which SemAcentos leaves as they are.
    EXPECT_EQ(RemoveAcentos(accented + u8("ºª`´")), u8("aaeouaoaeioucuAAEOUAOAEIOUCU----"));

    struct Case {
        const char *in, *sem, *remove;
    };
    const Case cases[] = {
        {"", "", ""},
        {"São João nº 5ª", "Sao Joao nº 5ª", "Sao Joao n- 5-"},
        // Letters outside the table are kept by both.
        {"èìñ ÿ", "èìñ ÿ", "èìñ ÿ"},
        {"R$ 1.234,56", "R$ 1.234,56", "R$ 1.234,56"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SemAcentos(u8(c.in)), u8(c.sem)) << c.in;
        EXPECT_EQ(RemoveAcentos(u8(c.in)), u8(c.remove)) << c.in;
    }
}

TEST(TextRoutines, CapitalsOverTheWindows1252Letters)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"três reais", "TRÊS REAIS"},
        {"milhão ção", "MILHÃO ÇÃO"},
        {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"šœžÿ", "ŠŒŽŸ"},
        // No capital in the character set: kept as they are (not "SS").
        {"ß µ ÷", "ß µ ÷"},
        {"abc 123 ºª", "ABC 123 ºª"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(Maiusculas(u8(in)), u8(out)) << in;
}

TEST(TextRoutines, PreencheEspacosCutsAndPads)
{
    // Longer text is cut and shorter text is padded with spaces on the right, while a width of
    // zero or less gives empty text.
    const std::tuple<const char *, int, const char *> cases[] = {
        {"BANCO:001", 11, "BANCO:001  "},
        {"CONTA:12345-6789012345", 18, "CONTA:12345-678901"},
        {"", 3, "   "},
        {"exato", 5, "exato"},
        {"algo", 0, ""},
        {"algo", -2, ""},
    };
    for (const auto &[in, width, out] : cases)
        EXPECT_EQ(PreencheEspacos(u8(in), width), u8(out)) << in << " " << width;
}

TEST(TextRoutines, SomenteNumerosKeepsDigitsTheLastSeparatorAndALeadingSign)
{
    // Grouping dots and every comma but the last are dropped, so "1,2,3" keeps only its last comma
    // and becomes 12,3.
    const std::pair<const char *, const char *> cases[] = {
        {"1.234,56", "1234,56"},
        {"-1.234,56", "-1234,56"},
        {"+10", "+10"},
        {"1,2,3", "12,3"},
        {"12-3", "123"},
        {" -5", "5"}, // the sign counts only as the very first character
        {"R$ 7,00", "7,00"},
        {"abc", ""},
        {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(SomenteNumeros(u8(in)), u8(out)) << in;
    // The second argument chooses the separator to keep, here the dot, so the comma is dropped.
    EXPECT_EQ(SomenteNumeros(u8("1,234.56"), u'.'), u8("1234.56"));
}

TEST(TextRoutines, TrimDireitaRemovesTrailingSpacesOnly)
{
    // Only spaces are trimmed: a trailing tab stays, and text made only of spaces becomes empty.
    EXPECT_EQ(TrimDireita(u8("  texto  ")), u8("  texto"));
    EXPECT_EQ(TrimDireita(u8("texto\t")), u8("texto\t"));
    EXPECT_EQ(TrimDireita(u8("   ")), QString());
    EXPECT_EQ(TrimDireita(QString()), QString());
}

TEST(TextRoutines, MonthNames)
{
    const char *names[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "ABRIL",   "MAIO",     "JUNHO",
                           "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(MesPorExtenso(month), u8(names[month - 1]));
    // A month outside 1 to 12 gives an empty name instead of failing.
    for (int month : {0, 13, -1})
        EXPECT_TRUE(MesPorExtenso(month).isEmpty()) << month;
}

TEST(TextRoutines, WordWrapTakesWholeWords)
{
    const QString words = u8("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");
    const AmountLines narrow = amountLines(words);
    EXPECT_EQ(narrow.line1, u8("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E")); // 42; next word would reach 52
    EXPECT_EQ(narrow.line2, u8("CINQUENTA E SEIS CENTAVOS"));
    // The 42 and 52 of the case above place narrowAmountLine between 42 and 51, and every wrapped
    // line must fit within it.
    for (const QString &line : wrapWords(words, narrowAmountLine))
        EXPECT_LE(line.size(), narrowAmountLine);

    // 69 characters: one wide line.
    EXPECT_EQ(amountLines(words, wideAmountLine).line1, words);
    EXPECT_TRUE(amountLines(words, wideAmountLine).line2.isEmpty());
    const AmountLines wide = amountLines(words + u8(" A MAIS"), wideAmountLine);
    EXPECT_EQ(wide.line1, words + u8(" A"));
    EXPECT_EQ(wide.line2, u8("MAIS"));

    EXPECT_EQ(amountLines(u8("TRÊS REAIS")).line1, u8("TRÊS REAIS"));
    EXPECT_TRUE(amountLines(u8("TRÊS REAIS")).line2.isEmpty());
    EXPECT_TRUE(amountLines(QString()).line1.isEmpty());

    // A line of exactly the width is full; the next word starts the next line.
    const QString fifty = QString(24, u'A') + u' ' + QString(25, u'B');
    EXPECT_EQ(wrapWords(fifty + u8(" C"), 50), QStringList({fifty, u8("C")}));
    // A word longer than a line stands whole on its own line.
    EXPECT_EQ(wrapWords(u8("AB ") + QString(60, u'X') + u8(" CD"), 50),
              QStringList({u8("AB"), QString(60, u'X'), u8("CD")}));
}

TEST(TextRoutines, AThirdAmountLineIsDropped)
{
    const QString words = u8("NOVECENTOS E NOVENTA E NOVE BILHÕES, NOVECENTOS E NOVENTA E NOVE "
                             "MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E "
                             "NOVE REAIS E NOVENTA E NOVE CENTAVOS");
    // The full wrap runs past two lines. amountLines keeps only the first two, while joining every
    // wrapped line with spaces gives back the original words.
    const QStringList all = wrapWords(words, narrowAmountLine);
    ASSERT_GT(all.size(), 2);
    const AmountLines lines = amountLines(words);
    EXPECT_EQ(lines.line1, all[0]);
    EXPECT_EQ(lines.line2, all[1]);
    EXPECT_EQ(all.join(u' '), words);
}

} // namespace
