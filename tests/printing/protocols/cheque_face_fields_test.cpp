/*
 * Checks the per-device field texts built from one cheque: each protocol's forms of bank, value,
 * payee, city and date. It also checks that the value comes from the parsed amount rather than the
 * typed text, the payee and length rules of single devices, the ConversionError raised on bad
 * input, and the port code table. Each case starts from sampleCheque and changes at most the
 * fields under test.
 */
#include "SampleCheque.h"

#include "Error.h"
#include "protocols/ChequeFaceFields.h"
#include "protocols/PertoChekCommands.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kivo;

namespace {

// One expected row per device; fields is the builder under test, wrapped in a lambda where it
// needs a date-format argument.
struct FaceCase {
    const char *kind;
    std::function<ChequeFaceFields(const ChequeData &)> fields;
    const char *bank;
    const char *value;
    const char *payee;
    const char *city;
    const char *date;
};

TEST(ChequeFaceFields, EachKindSendsItsOwnForms)
{
    // Every row drops the accents of payee and city. Rows differ in the bank (Sotomaq sends the
    // name, the rest the code) and the value (ELGIN twelve digits of centavos; Sotomaq, Chronos
    // and Menno without the thousands dot). They also differ in the date (with or without slashes,
    // two or four year digits).
    const FaceCase cases[] = {
        {"SHALTER", shalterFields, "001", "1.234,56", "JOSE DA CONCEICAO", "SAO JOSE", "05012025"},
        {"Bematech DD/MM/YYYY", [](const ChequeData &d) { return bematechFields(d, BematechDateFormat::FourDigitYear); },
         "001", "1.234,56", "JOSE DA CONCEICAO", "SAO JOSE", "05012025"},
        {"Bematech DD/MM/YY", [](const ChequeData &d) { return bematechFields(d, BematechDateFormat::TwoDigitYear); },
         "001", "1.234,56", "JOSE DA CONCEICAO", "SAO JOSE", "050125"},
        {"ELGIN", elginFields, "001", "000000123456", "JOSE DA CONCEICAO", "SAO JOSE", "050125"},
        {"Sotomaq", sotomaqFields, "BANCO DO BRASIL", "1234,56", "JOSE DA CONCEICAO", "SAO JOSE", "05/01/25"},
        {"Chronos", chronosFields, "001", "1234,56", "JOSE DA CONCEICAO", "SAO JOSE", "05/01/25"},
        {"Menno", mennoFields, "001", "1234,56", "JOSE DA CONCEICAO", "SAO JOSE", "05/01/2025"},
    };
    const ChequeData data = test::sampleCheque();
    for (const auto &c : cases) {
        // Names the device in any failure inside the loop.
        SCOPED_TRACE(c.kind);
        const ChequeFaceFields f = c.fields(data);
        EXPECT_EQ(f.bank, QString::fromUtf8(c.bank));
        EXPECT_EQ(f.value, QString::fromUtf8(c.value));
        EXPECT_EQ(f.payee, QString::fromUtf8(c.payee));
        EXPECT_EQ(f.city, QString::fromUtf8(c.city));
        EXPECT_EQ(f.date, QString::fromUtf8(c.date));
    }
}

// The value every device receives is the amount read from the field, as the words, the limits
// and the register read it: "1234" typed and not yet formatted is 1.234,00, never 12,34.
TEST(ChequeFaceFields, ValuesComeFromTheAmountReadNotFromTheTextTyped)
{
    // elgin and perto are twelve-digit centavos, plain has no thousands dot and formatted has it;
    // for example "1234,567" is rounded to 123457 centavos.
    const struct {
        const char *typed;
        const char *elgin, *perto, *plain, *formatted;
    } cases[] = {
        {"1234", "000000123400", "000000123400", "1234,00", "1.234,00"},
        {"1.234,5", "000000123450", "000000123450", "1234,50", "1.234,50"},
        {"1234,567", "000000123457", "000000123457", "1234,57", "1.234,57"},
        {"0,01", "000000000001", "000000000001", "0,01", "0,01"},
    };
    ChequeData data = test::sampleCheque();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        data.amountText = QString::fromUtf8(c.typed);
        EXPECT_EQ(elginFields(data).value, QString::fromUtf8(c.elgin));
        EXPECT_EQ(pertoValueDigits(Money::parse(data.amountText)), QString::fromUtf8(c.perto));
        // With default options the parallel value is "$4", then the twelve digits, then the bank
        // code.
        EXPECT_EQ(pertoParallelCommands(data, PrinterOptions{}).value,
                  QStringLiteral("$4") + QString::fromUtf8(c.perto) + data.bankCode);
        EXPECT_EQ(sotomaqFields(data).value, QString::fromUtf8(c.plain));
        EXPECT_EQ(chronosFields(data).value, QString::fromUtf8(c.plain));
        EXPECT_EQ(mennoFields(data).value, QString::fromUtf8(c.plain));
        EXPECT_EQ(shalterFields(data).value, QString::fromUtf8(c.formatted));
        EXPECT_EQ(bematechFields(data, BematechDateFormat::FourDigitYear).value, QString::fromUtf8(c.formatted));
    }
}

TEST(ChequeFaceFields, SotomaqSendsAnUnderscoreForAnEmptyPayee)
{
    ChequeData data = test::sampleCheque();
    data.payee.clear();
    // Only Sotomaq replaces an empty payee; Chronos passes it on empty.
    EXPECT_EQ(sotomaqFields(data).payee, QStringLiteral("_"));
    EXPECT_EQ(chronosFields(data).payee, QString());
}

// Values shorter than twelve digits are zero-padded on the left; the fifteen-digit amount is sent
// whole, not cut.
TEST(ChequeFaceFields, ElginValuesAreTwelveDigitsOrKeptWhenLonger)
{
    ChequeData data = test::sampleCheque();
    const std::pair<const char *, const char *> values[] = {
        {"0,01", "000000000001"}, {"15,00", "000000001500"}, {"1.234.567.890.123,45", "123456789012345"}};
    for (const auto &[typed, sent] : values) {
        data.amountText = QString::fromUtf8(typed);
        EXPECT_EQ(elginFields(data).value, QString::fromUtf8(sent)) << typed;
    }
}

TEST(ChequeFaceFields, MennoCutsPayeeAt60AndCityAt50)
{
    ChequeData data = test::sampleCheque();
    data.payee = QString(70, u'A');
    data.city = QString(55, u'B');
    const ChequeFaceFields f = mennoFields(data);
    // Both fields keep their first characters and lose the rest.
    EXPECT_EQ(f.payee, QString(60, u'A'));
    EXPECT_EQ(f.city, QString(50, u'B'));
}

TEST(ChequeFaceFields, InvalidInputRaisesConversionErrors)
{
    ChequeData badDate = test::sampleCheque();
    // An all-blank date mask is not a date and must throw rather than print.
    badDate.dateText = QStringLiteral("  /  /    ");
    EXPECT_THROW(elginFields(badDate), ConversionError);
    ChequeData badAmount = test::sampleCheque();
    badAmount.amountText = QStringLiteral("abc");
    EXPECT_THROW(chronosFields(badAmount), ConversionError);
    // bankNumber accepts only digits and returns the number without its leading zeros.
    EXPECT_THROW(bankNumber(QStringLiteral("A01")), ConversionError);
    EXPECT_EQ(bankNumber(QStringLiteral("001")), 1);
}

TEST(CheckPrinterPort, FirstThreePortsHaveTheirOwnCode)
{
    // Items 0 to 2 map to their own digit; any other item, including -1, maps to '5'.
    const std::pair<int, char> cases[] = {{0, '0'}, {1, '1'}, {2, '2'}, {3, '5'}, {4, '5'}, {5, '5'}, {-1, '5'}};
    for (const auto &[item, code] : cases)
        EXPECT_EQ(checkPrinterPortCode(item), code) << item;
}

} // namespace
