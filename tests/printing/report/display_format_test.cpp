/*
 * Checks formatValue against a table of values and format strings, naming both in each failure
 * message.
 */
#include "report/DisplayFormat.h"
#include "firebird/Numeric.h"

#include <QDate>
#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(DisplayFormat, NumbersDatesAndTexts)
{
    // Two sections, positive then negative, with dot thousands and a comma decimal. 0.005 rounds
    // up to 0,01, Numeric{-5, -4} (-0.0005) prints 0,00 without a minus, and a third section gives
    // the text for zero. An empty format prints two decimals or day/month/year, texts pass through
    // unchanged, and a null value gives an empty string.
    const QString money = QStringLiteral("#,0.00;-#,0.00");
    const struct {
        QVariant value;
        QString format;
        const char *expected;
    } cases[] = {
        {1234.5, money, "1.234,50"},
        {-1234.5, money, "-1.234,50"},
        {0.0, money, "0,00"},
        {0.005, money, "0,01"},
        {1234567.891, money, "1.234.567,89"},
        {QVariant::fromValue(Numeric{123456789012345, -2}), money, "1.234.567.890.123,45"},
        {QVariant::fromValue(Numeric{-5, -4}), money, "0,00"},
        {12, QStringLiteral("0.00"), "12,00"},
        {7, QStringLiteral("000"), "007"},
        {1500.0, QStringLiteral(",0.00"), "1.500,00"},
        {0.0, QStringLiteral("#,0.00;-#,0.00;zero"), "zero"},
        {42.25, QString(), "42,25"},
        {QDate(2024, 3, 5), QString(), "05/03/2024"},
        {QDate(2024, 3, 5), QStringLiteral("dd/mm/yyyy"), "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QStringLiteral("dd/mm/yyyy hh:nn"), "05/03/2024 14:07"},
        {QStringLiteral("BANCO"), money, "BANCO"},
        {QVariant(), money, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatValue(c.value, c.format), QString::fromUtf8(c.expected))
            << c.value.toString().toStdString() << " with " << c.format.toStdString();
}

} // namespace
} // namespace kivo
