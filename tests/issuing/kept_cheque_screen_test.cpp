#include "PrintFixture.h"

namespace kivo::test {
namespace {

using KeptChequeOnTheScreen = PrintFixture;

// Order 52's cheque 850002 printed on this station while the server was out of reach, and
// not recorded yet (another station held it when the connection came back).
TEST_F(KeptChequeOnTheScreen, PrintingAChequeTheStationKeepsAsksFirstAndRecordsItNoMore)
{
    TImpCheque &s = openWithCommands();
    keepPrinted(QStringLiteral("1234-5"), QStringLiteral("850002"), 1000.0, QDate(2024, 3, 14));
    loadOrder52(s);
    choosePrinter("ckLaser");

    const QString question = QString::fromUtf8("O Cheque Nº 850002\rBanco: 001 - Agência: 0123-4 - Conta: 1234-5\r\r"
                                               "Já foi impresso nesta estação e aguarda a gravação na Lista de "
                                               "Cheques Impressos, Deseja Continuar?");
    pressPrint(s); // unanswered: No
    EXPECT_EQ(prompt.texts(), QStringList{question});
    EXPECT_TRUE(pdfs.files().isEmpty());

    prompt.clear();
    prompt.answer(Yes);
    pressPrint(s);
    EXPECT_EQ(prompt.texts(), QStringList{question});
    EXPECT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Printed again as a reprint: the register gets the cheque from the journal alone.
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(stationJournal().entries().size(), 1);
}

} // namespace
} // namespace kivo::test
