/*
 * Checks the copy texts each device prints beside the cheque: the Chronos block of fixed
 * 82-character lines, the Bematech work list with skip markers, the dotted ELGIN lines, the
 * Sotomaq port bytes, the Perto pieces and the Menno copy. Rules shared across them are tested
 * together, such as the 75-character payee line and each copy's own width for the amount in words.
 * Payee, city and history appear in capitals without accents unless a case shows otherwise.
 */
#include "SampleCheque.h"

#include "Windows1252.h"
#include "protocols/CopyTexts.h"
#include "protocols/MennoProtocol.h"
#include "protocols/PertoChekCommands.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

// Returns line n, counted from 1, of a block made of 82-character lines; the last line may be
// shorter once trailing spaces are trimmed.
QString line82(const QString &block, int n)
{
    return block.mid((n - 1) * 82, 82);
}

TEST(ChronosCopyBlock, TwentyLinesOf82CharactersWithoutTrailingSpaces)
{
    const ChequeData data = test::sampleCheque();
    const QString block = chronosCopyBlock(data);
    // Trailing spaces are trimmed only at the end of the block; inner lines stay padded to 82.
    EXPECT_FALSE(block.endsWith(u' '));
    EXPECT_GT(block.size(), 10 * 82);
    EXPECT_LE(block.size(), 20 * 82);
    // The first line is blank.
    EXPECT_EQ(line82(block, 1), QString(82, u' '));
    EXPECT_EQ(line82(block, 2),
              QStringLiteral("       BANCO:001  AG:1234-5   CONTA:98765-0     N.CH:850001     VALOR: 1234,56    "));
    EXPECT_TRUE(line82(block, 4).startsWith(QStringLiteral("       UM MIL")));
    EXPECT_TRUE(line82(block, 7).startsWith(QStringLiteral("       FAVORECIDO: JOSE DA CONCEICAO   ")));
    EXPECT_TRUE(line82(block, 9).startsWith(QString(17, u' ') + QStringLiteral("LOCAL: SAO JOSE, 05 DE JANEIRO DE 2025")));
    EXPECT_TRUE(line82(block, 11).startsWith(QStringLiteral("       PAGAMENTO DE SERVICOS  ")));
    EXPECT_TRUE(line82(block, 12).startsWith(QStringLiteral("       REFERENTE A JANEIRO")));
}

TEST(ChronosCopyBlock, EmptyHistoryEndsWithThePlaceAndDate)
{
    ChequeData data = test::sampleCheque();
    data.history.clear();
    const QString block = chronosCopyBlock(data);
    EXPECT_TRUE(block.endsWith(QStringLiteral("LOCAL: SAO JOSE, 05 DE JANEIRO DE 2025")));
    // Eight full lines, then the 17-space indent and the 38-character place line; the block stops
    // there when there is no history.
    EXPECT_EQ(block.size(), 8 * 82 + 17 + 38);
}

TEST(CopyTexts, PayeeLineIsCutAt75Characters)
{
    ChequeData data = test::sampleCheque();
    // The 12 characters of "FAVORECIDO: " plus 63 fill the 75, so the last three payee characters
    // are dropped.
    data.payee = QString(63, u'A') + QStringLiteral("BCD");
    const QString cut = QStringLiteral("FAVORECIDO: ") + QString(63, u'A');
    EXPECT_EQ(line82(chronosCopyBlock(data), 7), QString(7, u' ') + cut);
    EXPECT_EQ(bematechCopyWorkList(data)[6], QString(7, u' ') + cut);
    EXPECT_EQ(elginCopyLines(data)[5], QStringLiteral(".    ") + cut);
}

TEST(CopyTexts, BematechShowsTheValueAsTypedAndElginAsPlainNumber)
{
    const ChequeData data = test::sampleCheque();
    // Bematech keeps the thousands dot and ELGIN drops it.
    EXPECT_TRUE(bematechCopyWorkList(data)[1].contains(QStringLiteral("VALOR: 1.234,56")));
    EXPECT_TRUE(elginCopyLines(data)[0].contains(QStringLiteral("VALOR: 1234,56")));
}

TEST(CopyTexts, BematechWorkListMarksTheSkippedLines)
{
    ChequeData data = test::sampleCheque();
    data.city = QStringLiteral("São José");
    const QStringList list = bematechCopyWorkList(data);
    // 19 entries, with skip markers at 0, 2, 5 and 7 where no text is printed.
    ASSERT_EQ(list.size(), 19);
    EXPECT_EQ(list[0], BematechSkipMarker);
    EXPECT_EQ(list[2], BematechSkipMarker);
    EXPECT_EQ(list[5], BematechSkipMarker);
    EXPECT_EQ(list[7], BematechSkipMarker);
    // The city keeps its accents here, in capitals.
    EXPECT_TRUE(list[8].startsWith(QString(17, u' ') + QStringLiteral("LOCAL: SÃO JOSÉ, 05 DE JANEIRO DE 2025")));
    // The place line is padded to 82 characters.
    EXPECT_EQ(list[8].size(), 17 + 65);
    EXPECT_EQ(bematechHistoryWorkList(data).size(), 10);
}

TEST(CopyTexts, BematechReferenceLines)
{
    ChequeData data = test::sampleCheque();
    // The reference cites the commitment and sub-commitment, the revenue entry for refunds, or the
    // order number for payment orders. The second argument changes only the wording of the refund
    // label in these cases.
    EXPECT_EQ(bematechReferenceLine(data, true), QStringLiteral("       REFERENTE AO EMPENHO: 145  SUB-EMPENHO: 2"));
    data.sourceKind = SourceKind::RevenueRefund;
    EXPECT_EQ(bematechReferenceLine(data, true), QStringLiteral("       REFERENTE A RECEITA DE RESTIRUIÇÃO: 9"));
    EXPECT_EQ(bematechReferenceLine(data, false), QStringLiteral("       REFERENTE A RECEITA DE RESTITUIÇÃO: 9"));
    data.sourceKind = SourceKind::PaymentOrder;
    EXPECT_EQ(bematechReferenceLine(data, false), QStringLiteral("       REFERENTE A ORDEM DE PAGAMENTO: 77"));
}

TEST(CopyTexts, ElginLinesAllStartWithADot)
{
    const ChequeData data = test::sampleCheque();
    const QStringList copy = elginCopyLines(data);
    // 20 lines; a blank line is the dot alone.
    ASSERT_EQ(copy.size(), 20);
    for (const QString &line : copy)
        EXPECT_TRUE(line.startsWith(u'.'));
    EXPECT_EQ(copy[0], QStringLiteral(".BANCO:001   AG:1234-5    CONTA:98765-0          N.CH:850001  VALOR: 1234,56  "));
    EXPECT_EQ(copy[1], QStringLiteral("."));
    EXPECT_EQ(copy[9], QStringLiteral(".PAGAMENTO DE SERVICOS"));
    EXPECT_EQ(copy[19], QStringLiteral("."));
    const QStringList history = elginHistoryLines(data);
    // Ten history lines and a closing dot line.
    ASSERT_EQ(history.size(), 11);
    EXPECT_EQ(history[1], QStringLiteral(".REFERENTE A JANEIRO"));
    EXPECT_EQ(history[10], QStringLiteral("."));
}

TEST(SotomaqPortTexts, CopyLinesAndOnlySixHistoryLines)
{
    ChequeData data = test::sampleCheque();
    data.sourceKind = SourceKind::PaymentOrder;
    // For payment orders the N.CH field uses orderChequeNumber (900) rather than chequeNumber.
    data.orderChequeNumber = QStringLiteral("900");
    data.history = QStringLiteral("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8");
    // The port text is Windows-1252 bytes with CRLF line ends; decoding and splitting gives one
    // entry per line.
    const QStringList lines = fromWindows1252(sotomaqPortCopy(data)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("BANCO:001   AG:1234-5   CONTA:98765-0    N.CH:900"));
    EXPECT_EQ(lines[1], QStringLiteral("\x1B\x0F"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("UM MIL")));
    EXPECT_LE(lines[2].size(), 50);
    EXPECT_EQ(lines[5], QStringLiteral("FAVORECIDO: JOSE DA CONCEICAO"));
    EXPECT_EQ(lines[7], QStringLiteral("LOCAL: SAO JOSE, 05 DE JANEIRO DE 2025"));
    // Only the first six of the eight history lines are sent, in capitals, followed by a form feed
    // line.
    EXPECT_EQ(lines.mid(9, 7), (QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "\x0C"}));
    EXPECT_EQ(lines.size(), 17); // the form feed line ends the text
    // The history text alone carries the same six lines and form feed.
    EXPECT_EQ(sotomaqPortHistory(data), QByteArray("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\n\x0C\r\n"));
}

// 1.234.567,89 in words breaks after "SETE" at 71 characters and after "MIL," at 50.
TEST(CopyTexts, EachCopySplitsTheAmountInWordsAtItsOwnWidth)
{
    ChequeData data = test::sampleCheque();
    data.amountText = QStringLiteral("1.234.567,89");
    const QString wide1 = QStringLiteral("UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE");
    const QString wide2 = QStringLiteral("REAIS E OITENTA E NOVE CENTAVOS");
    const QString narrow1 = QStringLiteral("UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL,");
    const QString narrow2 = QStringLiteral("QUINHENTOS E SESSENTA E SETE REAIS E OITENTA E");
    // The lead plus the line padded to 75, as the fixed-width copies lay it out.
    const auto padded = [](const QString &lead, const QString &line) { return lead + line.leftJustified(75); };
    const QString seven(7, u' ');

    // Perto and Sotomaq lines are unpadded and the others are padded to 75 after their lead; only
    // Sotomaq splits at the narrow width.
    const QStringList perto = pertoCopyPieces(data);
    const QString block = chronosCopyBlock(data);
    const QStringList bematech = bematechCopyWorkList(data);
    const QStringList elgin = elginCopyLines(data);
    const QStringList sotomaq = fromWindows1252(sotomaqPortCopy(data)).split(QStringLiteral("\r\n"));
    const struct {
        const char *copy;
        QString line1;
        QString line2;
        QString expected1;
        QString expected2;
    } cases[] = {
        {"Perto Chek", perto[1], perto[2], wide1, wide2},
        {"Chronos", line82(block, 4), line82(block, 5), padded(seven, wide1), padded(seven, wide2)},
        {"Bematech", bematech[3], bematech[4], padded(seven, wide1), padded(seven, wide2)},
        {"ELGIN", elgin[2], elgin[3], padded(QStringLiteral(".    "), wide1), padded(QStringLiteral(".    "), wide2)},
        {"Sotomaq port", sotomaq[2], sotomaq[3], narrow1, narrow2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copy);
        EXPECT_EQ(c.line1, c.expected1);
        EXPECT_EQ(c.line2, c.expected2);
    }
}

TEST(ChronosCopyBlock, HistoryFillsLinesElevenToTwentyWithItsFirstTenLines)
{
    ChequeData data = test::sampleCheque();
    QStringList history;
    // Eleven history lines, one more than the block holds.
    for (int n = 1; n <= 11; ++n)
        history << QStringLiteral("linha %1").arg(n);
    data.history = history.join(u'\n');
    const QString block = chronosCopyBlock(data);
    // History lines are in capitals and padded to 75 after the 7-space lead.
    EXPECT_EQ(line82(block, 18), QString(7, u' ') + QStringLiteral("LINHA 8").leftJustified(75));
    EXPECT_EQ(line82(block, 19), QString(7, u' ') + QStringLiteral("LINHA 9").leftJustified(75));
    // The tenth line closes the block, its trailing spaces removed; the eleventh is not sent.
    EXPECT_EQ(block.mid(19 * 82), QString(7, u' ') + QStringLiteral("LINHA 10"));
}

TEST(MennoProtocol, CopyPlaceLineKeepsTheFirst50CharactersOfTheCity)
{
    ChequeData data = test::sampleCheque();
    data.city = QStringLiteral("São Sebastião da Grama do Ribeirão Preto e Valinhos do Norte");
    // The city is cut to 50 characters before the capitals and accent removal; each copy line ends
    // in two CRs.
    EXPECT_TRUE(mennoCopy(data).contains("\rLocal: SAO SEBASTIAO DA GRAMA DO RIBEIRAO PRETO E VALINHO\r\r"));
}

} // namespace
