/*
 * Checks which fields each printer kind cuts and how much room its device leaves for the amount in
 * words. It also checks that the text reported as cut is exactly what the PertoChek and Menno
 * commands send. An 80-character accented payee and a 22-character city push past every limit.
 */
#include "SampleCheque.h"

#include "QStringPrinter.h"
#include "TextRoutines.h"
#include "protocols/ChequeFaceFields.h"
#include "protocols/ChequeFaceLimits.h"
#include "protocols/PertoChekCommands.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

const QString longPayee =
    QStringLiteral("CONSÓRCIO INTERMUNICIPAL DE SAÚDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAÚDE/SP");
const QString longCity = QStringLiteral("SÃO JOAQUIM DO IRAPEMA");

// Expected result for one kind: the fields cut and the two words-line lengths, or none when the
// device prints no words of its own.
struct KindCase {
    PrinterKind kind;
    QList<CutField> cut;
    std::optional<AmountLinesRoom> words;
};

TEST(ChequeFaceLimits, WhatEachPrinterKindCutsAndHowLongItsWordsLinesAre)
{
    ASSERT_EQ(longPayee.size(), 80);
    const CutField payee60{QStringLiteral("Favorecido"), 60, longPayee.left(60)};
    const CutField payee50{QStringLiteral("Favorecido"), 50, longPayee.left(50)};
    const CutField city20{QStringLiteral("Cidade"), 20, QStringLiteral("SÃO JOAQUIM DO IRAPE")};
    const AmountLinesRoom standardForm{54, 60};
    // Only PertoChek (payee 50, city 20) and Menno (payee 60) cut. Matricial, Laser and Slip have
    // no device words room; PertoChek has 45 and 50, and the rest have 54 and 60.
    const KindCase cases[] = {
        {PrinterKind::Matricial, {}, std::nullopt},
        {PrinterKind::Bematech, {}, standardForm},
        {PrinterKind::Laser, {}, std::nullopt},
        {PrinterKind::PertoChek, {payee50, city20}, AmountLinesRoom{45, 50}},
        {PrinterKind::Sotomaq, {}, standardForm},
        {PrinterKind::Chronos, {}, standardForm},
        {PrinterKind::Elgin, {}, standardForm},
        {PrinterKind::Shalter, {}, standardForm},
        {PrinterKind::Slip, {}, std::nullopt},
        {PrinterKind::Menno, {payee60}, standardForm},
    };
    // Keeps the table in step with printerKinds so that no kind goes untested.
    ASSERT_EQ(std::size(cases), printerKinds().size());
    ChequeData data = test::sampleCheque();
    data.payee = longPayee;
    data.city = longCity;
    for (const KindCase &c : cases) {
        SCOPED_TRACE(printerKindInfo(c.kind).storedText);
        EXPECT_EQ(fieldsCutByPrinter(c.kind, data), c.cut);
        const std::optional<AmountLinesRoom> room = deviceAmountLinesRoom(c.kind);
        ASSERT_EQ(room.has_value(), c.words.has_value());
        if (room) {
            EXPECT_EQ(room->line1, c.words->line1);
            EXPECT_EQ(room->line2, c.words->line2);
        }
    }
    // Texts as long as the fields are printed whole.
    data.payee = longPayee.left(50);
    data.city = longCity.left(20);
    for (const KindCase &c : cases)
        EXPECT_TRUE(fieldsCutByPrinter(c.kind, data).isEmpty()) << printerKindInfo(c.kind).storedText;
}

// What the clerk is told is cut is what the device receives.
TEST(ChequeFaceLimits, TheCutTextIsWhatTheProtocolSends)
{
    ChequeData data = test::sampleCheque();
    data.payee = longPayee;
    data.city = longCity;

    const QList<CutField> perto = fieldsCutByPrinter(PrinterKind::PertoChek, data);
    ASSERT_EQ(perto.size(), 2);
    const PertoChequeCommands serial = pertoSerialCommands(data, PrinterOptions{});
    // The serial command sends the cut text without accents and the parallel one keeps them; both
    // add the same prefixes.
    EXPECT_EQ(serial.payee, QStringLiteral("% ") + RemoveAcentos(perto[0].printed));
    EXPECT_EQ(serial.city, u'#' + RemoveAcentos(perto[1].printed));
    const PertoChequeCommands parallel = pertoParallelCommands(data, PrinterOptions{});
    EXPECT_EQ(parallel.payee, QStringLiteral("% ") + perto[0].printed);
    EXPECT_EQ(parallel.city, u'#' + perto[1].printed);

    const QList<CutField> menno = fieldsCutByPrinter(PrinterKind::Menno, data);
    ASSERT_EQ(menno.size(), 1);
    // Menno sends the cut payee in capitals without accents.
    EXPECT_EQ(mennoFields(data).payee, Maiusculas(SemAcentos(menno[0].printed)));
}

} // namespace
