/*
 * Tests ChequeCopyPrinter, which prints cheque copies and history lines for each printer maker. It
 * runs against the simulated device of DeviceFixture. Library printers are checked call by call
 * against the transcript, and serial printers by comparing the bytes written to a port with the
 * output of the matching protocol functions. Programmed results show which messages the user sees
 * for each result.
 */
#include "DeviceFixture.h"

#include "devices/InputOutputError.h"
#include "devices/ChequeCopyPrinter.h"
#include "protocols/CopyTexts.h"
#include "protocols/MennoProtocol.h"

#include "../protocols/SampleCheque.h"

using namespace kivo;

namespace {

class ChequeCopyPrinterTest : public test::DeviceFixture {
protected:
    // Built from the fixture's context, which the base class has already set up before these
    // members.
    ChequeCopyPrinter printer{context};
    ChequeData cheque = test::sampleCheque();
    PrinterOptions options;
};

TEST_F(ChequeCopyPrinterTest, BematechCopyConversation)
{
    cheque.history = QStringLiteral("linha um");
    // The conversation locks the document with 1, sends a line feed, prints the lines, and ends by
    // unlocking with 0. Success is reported once.
    printer.COPIACHEQUE_BEMATECH(cheque);
    const QStringList calls = transcript();
    ASSERT_GE(calls.size(), 4);
    EXPECT_EQ(calls.first(), QStringLiteral("Bematech_DP_TravaDocumento(1) = 1"));
    EXPECT_EQ(calls[1], QStringLiteral("Bematech_DP_ImprimeTexto(\"\\x0A\", 1) = 1"));
    // The line after each marker gets its extra line feed; trailing spaces go.
    EXPECT_EQ(calls[2], QStringLiteral("Bematech_DP_ImprimeTexto(\"       BANCO:001  AG:1234-5   CONTA:98765-0     "
                                       "N.CH:850001     VALOR: 1.234,56\\x0A\", 1) = 1"));
    EXPECT_EQ(calls[calls.size() - 4], QStringLiteral("Bematech_DP_ImprimeTexto(\"       LINHA UM\", 1) = 1"));
    EXPECT_EQ(calls[calls.size() - 3], QStringLiteral("Bematech_DP_ImprimeTexto(\"\\x0A\", 1) = 1"));
    EXPECT_EQ(calls[calls.size() - 2],
              QStringLiteral("Bematech_DP_ImprimeTexto(\"       REFERENTE AO EMPENHO: 145  SUB-EMPENHO: 2\", 1) = 1"));
    EXPECT_EQ(calls.last(), QStringLiteral("Bematech_DP_TravaDocumento(0) = 1"));
    EXPECT_EQ(prompt.texts(), QStringList{"Dados Enviados com Sucesso, Liberando Impressora."});
}

TEST_F(ChequeCopyPrinterTest, BematechReportsByTheLastResultAndAlwaysReleases)
{
    const struct {
        QHash<QString, QList<int>> results;
        QStringList messages;
    } cases[] = {
        {{{"Bematech_DP_ImprimeTexto", {0}}}, {"Erro de Comunicação com a Impressora. Verifique."}},
        {{{"Bematech_DP_ImprimeTexto", {-2}}}, {"Parâmetro de Comando Inválido. Verifique."}},
        {{{"Bematech_DP_ImprimeTexto", {7}}}, {}},
        {{{"Bematech_DP_TravaDocumento", {0}}},
         {"Erro de Comunicação com a impressora. Verifique.", "Dados Enviados com Sucesso, Liberando Impressora."}},
    };
    // The message follows the result of the last ImprimeTexto call: 0 and -2 have their own
    // messages, and 7 shows none. A failing lock adds a message, and the success message still
    // follows. In each case the last call unlocks the document.
    for (const auto &c : cases) {
        simulate(c.results);
        prompt.clear();
        printer.HISTORICO_BEMATECH(cheque);
        EXPECT_EQ(prompt.texts(), c.messages);
        EXPECT_TRUE(transcript().last().startsWith(QStringLiteral("Bematech_DP_TravaDocumento(0)")));
    }
    // No printed history text contains RESTI.
    EXPECT_TRUE(callsOf("Bematech_DP_ImprimeTexto").filter(QStringLiteral("RESTI")).isEmpty());
}

TEST_F(ChequeCopyPrinterTest, ElginCopyAndHistoryAreEndorsementLines)
{
    printer.COPIACHEQUE_ELGIN(cheque);
    // Elgin first asks for the paper to be placed and then sends each line of elginCopyLines as
    // one endorsement call, in order.
    EXPECT_EQ(prompt.texts(), QStringList{"Coloque o Papel na Posição Correta Antes de Continuar!"});
    const QStringList lines = elginCopyLines(cheque);
    QStringList expected;
    for (const QString &line : lines)
        expected << QStringLiteral("cmdsSendEndosso(\"%1\") = 1").arg(line);
    EXPECT_EQ(transcript(), expected);

    simulate();
    printer.HISTORICO_ELGIN(cheque);
    // The history sends 11 endorsement lines.
    EXPECT_EQ(callsOf("cmdsSendEndosso").size(), 11);
}

TEST_F(ChequeCopyPrinterTest, LibraryCopyOfChronosIsOneBlock)
{
    printer.COPIACHEQUE(cheque, 3);
    // The number given to COPIACHEQUE is passed as the first argument of the single block call.
    EXPECT_EQ(transcript(), QStringList{QStringLiteral("PLUS_EnviaBloco(3, \"%1\") = 1").arg(chronosCopyBlock(cheque))});
}

TEST_F(ChequeCopyPrinterTest, SotomaqAndMennoWriteToTheSerialPort)
{
    // RgPortaSerial counts from zero: 5 selects COM6, 0 selects COM1 and 1 selects COM2.
    options.RgPortaSerial = 5;
    printer.sotomaqPortCopy(cheque, options);
    EXPECT_EQ(portBytes(QStringLiteral("COM6")), sotomaqPortCopy(cheque));
    options.RgPortaSerial = 0;
    printer.sotomaqPortHistory(cheque, options);
    EXPECT_EQ(portBytes(QStringLiteral("COM1")), sotomaqPortHistory(cheque));
    options.RgPortaSerial = 1;
    printer.mennoCopy(cheque, options);
    EXPECT_EQ(portBytes(QStringLiteral("COM2")), mennoCopy(cheque));
}

TEST_F(ChequeCopyPrinterTest, APortThatCannotOpenStopsWithAnInputOutputError)
{
    DeviceSettings settings;
    settings.ports = DeviceSettings::defaultPorts();
    // COM1 is pointed at a path that does not exist, and the libraries are not simulated. Both
    // serial printers then throw InputOutputError instead of returning.
    settings.ports[QStringLiteral("COM1")] = folder.filePath(QStringLiteral("no/such/tty"));
    useDevices(settings);
    EXPECT_THROW(printer.sotomaqPortCopy(cheque, options), InputOutputError);
    EXPECT_THROW(printer.mennoCopy(cheque, options), InputOutputError);
}

} // namespace
