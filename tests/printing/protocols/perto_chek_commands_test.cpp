/*
 * Checks the PertoChek command texts: the twelve-digit value and its prefixes by port, speed,
 * model and mode, and the payee, city and date commands. It also checks the port settings text and
 * the history, copy and test-file texts. Serial commands drop accents where parallel ones keep
 * them. Each case builds PrinterOptions from defaults and sets only the flags it needs.
 */
#include "SampleCheque.h"

#include "Error.h"
#include "protocols/PertoChekCommands.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

TEST(PertoChekValue, TwelveDigitsOfCentavos)
{
    // Digits are centavos zero-padded to twelve, so 1.234,56 is 123456. 21.474.836,47 is
    // 2147483647 centavos, the largest 32-bit signed int, and one centavo more throws.
    const std::pair<const char *, const char *> cases[] = {
        {"0,01", "000000000001"}, {"1.234,56", "000000123456"}, {"1.234.567,89", "000123456789"},
        {"21.474.836,47", "002147483647"}};
    for (const auto &[typed, digits] : cases)
        EXPECT_EQ(pertoValueDigits(Money::parse(QString::fromUtf8(typed))), QString::fromUtf8(digits)) << typed;
    EXPECT_THROW(pertoValueDigits(Money::parse(QStringLiteral("21.474.836,48"))), ConversionError);
}

// One serial case: the speed flags, the 501 and 502 models, the mode in RGPerto_Check, and the
// value command expected.
struct ValueCase {
    const char *name;
    bool opt128, opt64, opt24, opt501, opt502;
    int mode;
    const char *serial;
};

TEST(PertoChekValue, SerialCommandBySpeedModelAndMode)
{
    // At 128 in mode 0, model 501 gives "$4", the digits and the bank code; 502 adds "$2", and no
    // model sends bare digits. At 64 both rows give "$4" with the bank code and no "$2". At 24,
    // mode 1 is "$8" and mode 2 "$B"; with no speed, mode 3 is "$3"; a mode of -1 acts as 0.
    const ValueCase cases[] = {
        {"128, mode 0, 501", true, false, false, true, false, 0, "$4000000123456001"},
        {"128, mode 0, 502", true, false, false, false, true, 0, "$4$2000000123456001"},
        {"128, mode 0, no model", true, false, false, false, false, 0, "000000123456"},
        {"64, mode 3", false, true, false, true, false, 3, "$4000000123456001"},
        {"64, mode 1, 502", false, true, false, false, true, 1, "$4000000123456001"},
        {"24, mode 1", false, false, true, true, false, 1, "$8000000123456"},
        {"24, mode 2", false, false, true, false, true, 2, "$B000000123456"},
        {"no speed, mode 3", false, false, false, true, false, 3, "$3000000123456"},
        {"no mode chosen counts as mode 0", false, false, false, true, false, -1, "$4000000123456001"},
    };
    const ChequeData data = test::sampleCheque();
    for (const auto &c : cases) {
        PrinterOptions options;
        options.opt128 = c.opt128;
        options.opt64 = c.opt64;
        options.opt24 = c.opt24;
        options.opt501 = c.opt501;
        options.opt502 = c.opt502;
        options.RGPerto_Check = c.mode;
        EXPECT_EQ(pertoSerialCommands(data, options).value, QString::fromUtf8(c.serial)) << c.name;
    }
}

TEST(PertoChekValue, ParallelCommandByModeOnly)
{
    // Modes 0 to 3 in order; only mode 0 carries the bank code.
    const char *expected[] = {"$4000000123456001", "$8000000123456", "$B000000123456", "$3000000123456"};
    PrinterOptions options;
    options.opt64 = true; // plays no part on the parallel port
    options.opt502 = true;
    for (int mode = 0; mode < 4; ++mode) {
        options.RGPerto_Check = mode;
        EXPECT_EQ(pertoParallelCommands(test::sampleCheque(), options).value, QString::fromUtf8(expected[mode]));
    }
}

TEST(PertoChekCommands, PayeeCityAndDate)
{
    ChequeData data = test::sampleCheque();
    // 5 + 55 = 60 characters, and both commands keep the first 50.
    data.payee = QStringLiteral("JOÃO ") + QString(55, u'X');
    const PrinterOptions options;
    const PertoChequeCommands serial = pertoSerialCommands(data, options);
    const PertoChequeCommands parallel = pertoParallelCommands(data, options);
    EXPECT_EQ(serial.payee, QStringLiteral("% JOAO ") + QString(45, u'X'));
    EXPECT_EQ(parallel.payee, QStringLiteral("% JOÃO ") + QString(45, u'X'));
    EXPECT_EQ(serial.city, QStringLiteral("#SAO JOSE"));
    EXPECT_EQ(parallel.city, QStringLiteral("#SÃO JOSÉ"));
    // The date goes as "!" followed by DDMMYY.
    EXPECT_EQ(serial.date, QStringLiteral("!050125"));
    data.city = QString(25, u'C');
    // The city is cut to its first 20 characters.
    EXPECT_EQ(pertoSerialCommands(data, options).city, u'#' + QString(20, u'C'));
}

TEST(PertoChekSettings, PortAndSpeedSuffix)
{
    PrinterOptions options;
    // The port name is joined to the speed suffix; with no speed flag set the suffix is 4800, the
    // same as for 128.
    EXPECT_EQ(pertoSettingsText(QStringLiteral("COM2"), options), QStringLiteral("COM2:4800,N,8,1"));
    options.opt128 = true;
    EXPECT_EQ(pertoSpeedSuffix(options), QStringLiteral(":4800,N,8,1"));
    options.opt128 = false;
    options.opt64 = true;
    EXPECT_EQ(pertoSpeedSuffix(options), QStringLiteral(":9600,N,8,1"));
    options.opt64 = false;
    options.opt24 = true;
    EXPECT_EQ(pertoSpeedSuffix(options), QStringLiteral(":2400,N,8,1"));
}

TEST(PertoChekTexts, HistoryWithOnlyItsFirstLine)
{
    ChequeData data = test::sampleCheque();
    data.history = QStringLiteral("  Pagamento à vista  ");
    const QChar ff(0xFF);
    // The first line is trimmed and put in capitals without accents, then followed by nine 0xFF
    // characters.
    EXPECT_EQ(pertoHistoryText(data), QStringLiteral("PAGAMENTO A VISTA") + QString(9, ff));
}

TEST(PertoChekTexts, CopyHasFourteenPiecesEachClosedBySeparator)
{
    ChequeData data = test::sampleCheque();
    data.payee = QStringLiteral("Fornecedor ") + QString(49, u'Z'); // 60 characters, printed whole
    const QString text = pertoCopyText(data);
    // Each of the 14 pieces ends in 0xFF, so splitting gives 15 parts, the last one empty.
    EXPECT_TRUE(text.endsWith(QChar(0xFF)));
    const QStringList pieces = text.split(QChar(0xFF));
    ASSERT_EQ(pieces.size(), 15);
    EXPECT_EQ(pieces[0], QStringLiteral("X BANCO:001  AG:1234-5 CONTA:98765-0     N.CH:850001     VALOR: 1234,56    "));
    EXPECT_TRUE(pieces[1].startsWith(QStringLiteral("UM MIL")));
    EXPECT_LE(pieces[1].size(), 71);
    // A 60-character payee is printed whole and keeps its case here.
    EXPECT_EQ(pieces[3], QStringLiteral("FAVORECIDO: Fornecedor ") + QString(49, u'Z'));
    EXPECT_EQ(pieces[4], QStringLiteral("      LOCAL: SAO JOSE, 05 DE JANEIRO DE 2025"));
    EXPECT_EQ(pieces[5], QStringLiteral("PAGAMENTO DE SERVICOS"));
    EXPECT_EQ(pieces[6], QStringLiteral("REFERENTE A JANEIRO"));
    // Piece 12 is empty, and piece 13 holds the reference line with a 3-space lead.
    EXPECT_EQ(pieces[12], QString());
    EXPECT_EQ(pieces[13], QStringLiteral("   REFERENTE AO EMPENHO: 145  SUB-EMPENHO: 2"));
    EXPECT_EQ(pieces[14], QString());
}

TEST(PertoChekTexts, ReferenceLineBySourceKind)
{
    ChequeData data = test::sampleCheque();
    data.sourceKind = SourceKind::RevenueRefund;
    EXPECT_EQ(pertoCopyPieces(data).last(), QStringLiteral("   REFERENTE A RECEITA DE RESTITUIÇÃO: 9"));
    data.sourceKind = SourceKind::BankTransfer;
    // A bank transfer cites the payment order, as a payment order cheque does.
    EXPECT_EQ(pertoCopyPieces(data).last(), QStringLiteral("   REFERENTE A ORDEM DE PAGAMENTO: 77"));
}

TEST(PertoChekTexts, TestFileKeepsTheAccentsOfTheKeys)
{
    ChequeData data = test::sampleCheque();
    data.agency = QStringLiteral("Sé");
    // With false the keys keep their accents; with true the accents are removed.
    EXPECT_TRUE(pertoCopyPieces(data, false)[0].startsWith(QStringLiteral("X BANCO:001  AG:Sé")));
    EXPECT_TRUE(pertoCopyPieces(data, true)[0].startsWith(QStringLiteral("X BANCO:001  AG:Se")));
}

TEST(PertoChekTexts, TestChequeFileLines)
{
    ChequeData data = test::sampleCheque();
    data.fullAccount = QStringLiteral("1.1.1.02.01");
    const QStringList lines = pertoTestChequeLines(data);
    // The value appears as typed, in parentheses, and the month appears by name.
    EXPECT_EQ(lines.first(), QStringLiteral("VALOR: (1.234,56)"));
    EXPECT_TRUE(lines.contains(QStringLiteral("FAVORECIDO: JOSE DA CONCEICAO")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MES: JANEIRO")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CONTA_COMPLETA: 1.1.1.02.01")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CHEQUE: 850001")));
    EXPECT_EQ(lines.last(), QStringLiteral("REF. EMPENHO/PARC.: 145/2"));
    data.fullAccount.clear();
    // With no full account the line is left out, not sent empty.
    EXPECT_FALSE(pertoTestChequeLines(data).join(u'\n').contains(QStringLiteral("CONTA_COMPLETA")));
}

} // namespace
