/*
 * Checks how amounts and day/month/year dates are read and written. Money::parse reads typed text
 * into whole cents, and Money::format writes cents back with dot thousands and a decimal comma.
 * parseDateText and formatDateText convert DD/MM/YYYY text to and from QDate. Text that is refused
 * must surface as a ConversionError.
 */
#include "DateText.h"
#include "Error.h"
#include "Money.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace kivo;

TEST(Money, ParsesTypedText)
{
    // A third decimal rounds half up: "2,345" is 234.5 cents and becomes 235, while "2,344"
    // becomes 234. Dots count as grouping wherever they sit, so "1.2.3,4" reads as 1234,40.
    const std::pair<const char *, qint64> cases[] = {
        {"1.234,56", 123456},   {"1234,5", 123450},        {"0,01", 1},
        {"  7 ", 700},          {"1.000.000,00", 100000000}, {",5", 50},
        {"-0,50", -50},         {"+3", 300},               {"2,345", 235}, // half rounds up
        {"2,344", 234},         {"1.2.3,4", 12340},        {"999.999.999.999.999,99", 99999999999999999},
    };
    for (const auto &[text, cents] : cases)
        EXPECT_EQ(Money::parse(QString::fromUtf8(text)).cents(), cents) << text;
}

TEST(Money, RejectsTextThatIsNotAnAmount)
{
    // The last case has sixteen integer digits, one more than the largest amount accepted above. A
    // space used for grouping, a second comma and an exponent are refused as well.
    for (const char *text : {"", "   ", ".", "abc", "1,2,3", "12a", "1 000", "--1", ",", "1e5",
                             "1234567890123456"}) {
        try {
            Money::parse(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8("não é um valor válido")));
        }
    }
}

TEST(Money, FormatsWithThousandsAndDecimalComma)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0,00"}, {1, "0,01"}, {123450, "1.234,50"}, {100000000, "1.000.000,00"},
        {-50, "-0,50"}, {-123456, "-1.234,56"}, {99999, "999,99"},
    };
    for (const auto &[cents, text] : cases)
        EXPECT_EQ(Money::fromCents(cents).format(), QString::fromUtf8(text));
    // Parsing and then formatting fills in the missing second decimal and adds the thousands dot.
    EXPECT_EQ(Money::parse("1234,5").format(), "1.234,50");
}

TEST(Money, TenCentsTenTimesIsExactlyOneReal)
{
    qint64 total = 0;
    // Summing integer cents keeps ten times 0,10 exactly equal to 1,00, which repeated addition of
    // binary doubles would not guarantee.
    for (int i = 0; i < 10; ++i)
        total += Money::parse("0,10").cents();
    EXPECT_EQ(Money::fromCents(total), Money::parse("1,00"));
    EXPECT_DOUBLE_EQ(Money::parse("1.234,56").toDouble(), 1234.56);
}

TEST(DateText, ParsesAndFormatsDayMonthYear)
{
    EXPECT_EQ(parseDateText("15/03/2024"), QDate(2024, 3, 15));
    EXPECT_EQ(parseDateText(" 29/02/2024 "), QDate(2024, 2, 29));
    EXPECT_EQ(formatDateText(QDate(2024, 1, 5)), "05/01/2024");
    // 31/04 and 29/02/2023 have the right shape but are not real dates, while the others have the
    // wrong shape. Each must throw rather than yield a date.
    for (const char *text : {"", "  /  /    ", "/  /", "31/04/2024", "29/02/2023", "15-03-2024",
                             "2024/03/15", "15/3/24", "aa/bb/cccc"}) {
        EXPECT_THROW(parseDateText(QString::fromUtf8(text)), ConversionError) << text;
    }
}

} // namespace
