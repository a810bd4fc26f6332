/*
 * Checks TEvExtenso, which writes an amount of money in Portuguese words using a four-word
 * currency list: singular and plural unit, then singular and plural cents. Setting the value or
 * the currency rewrites text at once. The static wordsForCents works from a cent count and a
 * currency list, and centsOf converts a double to cents, failing when the result would be too
 * large. Parameterised cases show how groups are joined, when "de" is inserted, and which amounts
 * give no words.
 */
#include "TEvExtenso.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

using kivo::TEvExtenso;

namespace {

// One example: the amount as a double and the lower-case words expected for it.
struct Case {
    double amount;
    const char *text;
};

// Names each case by its amount in the test list.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.amount;
}

// Parameterised fixture; each instance runs one Case.
class ExtensoExamples : public testing::TestWithParam<Case> {};

TEST_P(ExtensoExamples, WritesTheAmountInWords)
{
    TEvExtenso extenso;
    extenso.setValue(GetParam().amount);
    EXPECT_EQ(extenso.text(), QString::fromUtf8(GetParam().text));
}

// The cases show the joining rules. Groups end in "e" when the last one is a round hundred or
// under a hundred ("um mil e duzentos"), and otherwise in a comma ("um mil, cento e um"). "de
// reais" follows only amounts of whole millions or billions. 0.285 becomes 29 cents. Anything from
// a trillion up gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ExtensoExamples,
    testing::Values(
        Case{0.01, "um centavo"}, Case{0.50, "cinquenta centavos"}, Case{1.00, "um real"},
        Case{1.01, "um real e um centavo"}, Case{1.99, "um real e noventa e nove centavos"},
        Case{3.00, "três reais"}, Case{21.00, "vinte e um reais"}, Case{100.00, "cem reais"},
        Case{101.00, "cento e um reais"}, Case{110.00, "cento e dez reais"},
        Case{111.00, "cento e onze reais"}, Case{1000.00, "um mil reais"},
        Case{1101.00, "um mil, cento e um reais"}, Case{1200.00, "um mil e duzentos reais"},
        Case{1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        Case{100000.00, "cem mil reais"}, Case{100100.00, "cem mil e cem reais"},
        Case{101000.00, "cento e um mil reais"}, Case{1000000.00, "um milhão de reais"},
        Case{1000001.00, "um milhão e um reais"}, Case{1001000.00, "um milhão e um mil reais"},
        Case{1001001.00, "um milhão, um mil e um reais"},
        Case{2500000.00, "dois milhões e quinhentos mil reais"},
        Case{2000000000.50, "dois bilhões de reais e cinquenta centavos"},
        Case{1002000000.00, "um bilhão e dois milhões de reais"},
        Case{1150000000.00, "um bilhão, cento e cinquenta milhões de reais"},
        Case{14.15, "quatorze reais e quinze centavos"},
        Case{16.17, "dezesseis reais e dezessete centavos"},
        Case{0.285, "vinte e nove centavos"}, // a half cent rounds up
        Case{999999999999.99,
             "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
             "novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e "
             "nove centavos"},
        // Zero, a trillion and more, and amounts that round to zero have no words.
        Case{0.0, ""}, Case{0.004, ""}, Case{1e12, ""}, Case{5e12, ""}, Case{-3.0, ""}));

// A new instance has value zero and empty text, since zero has no words.
TEST(TEvExtenso, StartsEmptyWithTheDefaultCurrency)
{
    TEvExtenso extenso;
    EXPECT_TRUE(extenso.text().isEmpty());
    EXPECT_EQ(extenso.value(), 0.0);
    EXPECT_EQ(extenso.currency(),
              QStringList({"real", "reais", "centavo", "centavos"}));
}

// With only two currency words given, the cent words stay the defaults "centavo" and "centavos".
TEST(TEvExtenso, CurrencyChangesRewriteTheTextAtOnce)
{
    TEvExtenso extenso;
    extenso.setValue(2.01);
    extenso.setCurrency({"dólar", "dólares"});
    EXPECT_EQ(extenso.text(), QString::fromUtf8("dois dólares e um centavo"));

    // Words beyond the fourth are dropped, so the list keeps exactly four.
    extenso.setCurrency({"euro", "euros", "cêntimo", "cêntimos", "ignorado"});
    EXPECT_EQ(extenso.currency().size(), 4);
    EXPECT_EQ(extenso.text(), QString::fromUtf8("dois euros e um cêntimo"));
}

// Each missing word of the list falls back to its default one by one. An empty list gives all
// defaults, and a three-word list still uses "centavos" for two cents because its plural cent word
// is missing.
TEST(TEvExtenso, AShortCurrencyListTakesTheDefaultForEachMissingWord)
{
    EXPECT_EQ(TEvExtenso::wordsForCents(201, {}), QString::fromUtf8("dois reais e um centavo"));
    EXPECT_EQ(TEvExtenso::wordsForCents(102, {"dólar", "dólares", "cent"}),
              QString::fromUtf8("um dólar e dois centavos"));
}

// The return value tells whether the amount fits in cents. -9.99e15 fits and gives -999e15 cents,
// while 9.5e16 and -1e16 do not.
TEST(TEvExtenso, CentsOfAmountsTooLargeForCentsAreRefused)
{
    qint64 cents = 0;
    ASSERT_TRUE(TEvExtenso::centsOf(-9.99e15, cents));
    EXPECT_EQ(cents, -999'000'000'000'000'000LL);
    EXPECT_FALSE(TEvExtenso::centsOf(9.5e16, cents));
    EXPECT_FALSE(TEvExtenso::centsOf(-1e16, cents));
}

TEST(TEvExtenso, TheSmallestAmountsHaveNoCents)
{
    // A tiny positive, the smallest negative subnormal and the smallest normal double all round to
    // zero cents. cents is primed with -1 to show that centsOf writes it.
    for (const double tiny : {1e-30, -4.9e-324, 2.2250738585072014e-308}) {
        qint64 cents = -1;
        ASSERT_TRUE(TEvExtenso::centsOf(tiny, cents)) << tiny;
        EXPECT_EQ(cents, 0) << tiny;
    }
}

TEST(TEvExtenso, AssigningTheSameValueKeepsTheText)
{
    // Setting an equal value again is expected to leave the text as it was; a different value
    // rewrites it.
    TEvExtenso extenso;
    extenso.setValue(5);
    const QString before = extenso.text();
    extenso.setValue(5);
    EXPECT_EQ(extenso.text(), before);
    extenso.setValue(6);
    EXPECT_EQ(extenso.text(), QString::fromUtf8("seis reais"));
}

} // namespace
