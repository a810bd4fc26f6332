/*
 * Tests PertoChekPrinter's cheque, copy, history and version-query routines over serial and
 * parallel connections, and its design-mode text files. Serial routines call IniComm, then
 * EnvComm, usually paired with RecComm, for each command, and end with EndComm. Parallel ones call
 * habilita_paralela, then transmite, paired with recebe, and end with desabilita_paralela. The
 * checks compare recorded calls, prompt texts and the returned PrintOutcome. Its Aftermath,
 * CloseScreen or EndProgram, goes back to the caller with the result.
 */
#include "DeviceFixture.h"

#include "Error.h"
#include "Windows1252.h"
#include "devices/PertoChekPrinter.h"
#include "protocols/PertoChekCommands.h"

#include "../protocols/SampleCheque.h"

using namespace kivo;
using kivo::test::printed;

namespace {

class PertoChekPrinterTest : public test::DeviceFixture {
protected:
    PertoChekPrinter printer{context};
    ChequeData cheque = test::sampleCheque();
    PrinterOptions options;
};

TEST_F(PertoChekPrinterTest, SerialChequeSendsTheFourCommandsInOrder)
{
    // With opt128 and RGPerto_Check 0 the port opens as COM1 at 4800 baud.
    options.opt128 = true;
    options.RGPerto_Check = 0;
    EXPECT_EQ(printer.PertoChek128Kb(cheque, options), printed);
    // Each command starts with its prefix: % payee, ! date as ddmmyy, # city, and $ the value with
    // twelve cent digits, ending in bank 001. The value command is sent last and has no RecComm
    // before EndComm.
    EXPECT_EQ(transcript(), (QStringList{"IniComm(\"COM1:4800,N,8,1\") = 1", "EnvComm(\"% JOSE DA CONCEICAO\") = 1",
                                         "RecComm(500) = 1", "EnvComm(\"!050125\") = 1", "RecComm(500) = 1",
                                         "EnvComm(\"#SAO JOSE\") = 1", "RecComm(500) = 1",
                                         "EnvComm(\"$4000000123456001\") = 1", "EndComm() = 1"}));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(PertoChekPrinterTest, SerialPortThatCannotOpenEndsTheProgram)
{
    simulate({{QStringLiteral("IniComm"), {0x100}}}); // only the low byte counts
    // A port that cannot open returns notSent with EndProgram, and no command is sent.
    EXPECT_EQ(printer.PertoChek128Kb(cheque, options), PrintOutcome::notSent(Aftermath::EndProgram));
    EXPECT_EQ(prompt.texts(), QStringList{"Porta serial não pode ser inicializada !"});
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("Erro"));
    EXPECT_TRUE(callsOf("EnvComm").isEmpty());
}

// A field the printer did not take stops the cheque before its value, the command that
// prints: a cheque without its payee, date or city is never printed. The value's own failure
// is the printer's. Either way the screen closes afterwards.
TEST_F(PertoChekPrinterTest, AFailedSendIsShownStopsTheChequeAndTheScreenCloses)
{
    const char *names[] = {"FAVORECIDO", "DATA", "CIDADE", "VALOR"};
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(names[failing]);
        QList<int> results = {1, 1, 1, 1};
        // Exactly one send fails per run, in the order FAVORECIDO, DATA, CIDADE, VALOR.
        results[failing] = 0;
        simulate({{QStringLiteral("EnvComm"), results}});
        prompt.clear();
        // Only a failure of the fourth command, the value, counts as a failed print call. An
        // earlier failure means nothing was printed.
        EXPECT_EQ(printer.PertoChek128Kb(cheque, options),
                  failing == 3 ? PrintOutcome::ofPrintCall(false, Aftermath::CloseScreen)
                               : PrintOutcome::notSent(Aftermath::CloseScreen));
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Erro na transmissão do comando \"%1\" !").arg(names[failing])});
        // Sending stops at the failing command.
        EXPECT_EQ(callsOf("EnvComm").size(), failing + 1);
        // EndComm closes the port whatever failed.
        EXPECT_EQ(transcript().last(), QStringLiteral("EndComm() = 1"));
    }
}

TEST_F(PertoChekPrinterTest, AValueBeyondTheTwelveDigitsStopsBeforeAnythingIsSent)
{
    // In cents this is 2147483648, one past the largest signed 32-bit value. Both routines throw,
    // and the empty transcript shows no port was opened.
    cheque.amountText = QStringLiteral("21.474.836,48");
    EXPECT_THROW(printer.PertoChek128Kb(cheque, options), ConversionError);
    EXPECT_THROW(printer.PertoChek_Paralela(cheque, options), ConversionError);
    EXPECT_TRUE(transcript().isEmpty());
}

TEST_F(PertoChekPrinterTest, ParallelChequeAlwaysUsesLpt1AndReportsEachStage)
{
    // The setting does not change the port: the parallel cheque still opens LPT1.
    options.RGPerto_Check = 2;
    EXPECT_EQ(printer.PertoChek_Paralela(cheque, options), printed);
    // Unlike the serial routine, this one sends the payee and city with their accents.
    EXPECT_EQ(transcript(), (QStringList{"habilita_paralela(\"LPT1\") = 1", "transmite(\"% JOSÉ DA CONCEIÇÃO\") = 1",
                                         "recebe(500) = 1", "transmite(\"!050125\") = 1", "recebe(500) = 1",
                                         "transmite(\"#SÃO JOSÉ\") = 1", "recebe(500) = 1",
                                         "transmite(\"$B000000123456\") = 1", "desabilita_paralela() = 1"}));
    // Success shows three information prompts, one of them before the cheque is inserted.
    EXPECT_EQ(prompt.texts(), (QStringList{"Inicialização Ok!", "Pressione o botão \"Ok\" e após insira o cheque...",
                                           "Impressão Concluída com Sucesso!"}));

    // A port that was not enabled never sees the cheque.
    simulate({{QStringLiteral("habilita_paralela"), {0}}});
    prompt.clear();
    EXPECT_EQ(printer.PertoChek_Paralela(cheque, options), test::notSent);
    EXPECT_EQ(prompt.texts(), QStringList{"Erro na inicialização!"});
    // A failed enable is shown with the error icon.
    EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Error);
    EXPECT_TRUE(callsOf("transmite").isEmpty());

    // A field not taken stops the cheque; the port is released, and success is not claimed.
    simulate({{QStringLiteral("transmite"), {1, 0}}, {QStringLiteral("desabilita_paralela"), {0}}});
    prompt.clear();
    EXPECT_EQ(printer.PertoChek_Paralela(cheque, options), PrintOutcome::notSent(Aftermath::CloseScreen));
    EXPECT_EQ(prompt.texts(), (QStringList{"Inicialização Ok!", "Pressione o botão \"Ok\" e após insira o cheque...",
                                           "Erro na transmissão do comando \"DATA\" !", "Erro na finalização!"}));
    // The second transmit is the one that fails, so the value is never sent.
    EXPECT_EQ(callsOf("transmite").size(), 2);
    EXPECT_EQ(transcript().last(), QStringLiteral("desabilita_paralela() = 0"));
}

TEST_F(PertoChekPrinterTest, CopyAndHistoryOverBothConnections)
{
    // RgPortaSerial 4 gives COM5, and the whole copy goes in a single EnvComm.
    options.RgPortaSerial = 4;
    printer.COPIACHEQUE_PERTO(cheque, options);
    EXPECT_EQ(callsOf("IniComm"), QStringList{"IniComm(\"COM5:4800,N,8,1\") = 1"});
    ASSERT_EQ(callsOf("EnvComm").size(), 1);
    EXPECT_TRUE(callsOf("EnvComm")[0].startsWith(QStringLiteral("EnvComm(\"X BANCO:001")));

    simulate({{QStringLiteral("transmite"), {0}}});
    // This routine takes a zero-based port index, so 2 is LPT3. It releases the port even after a
    // failed transmit.
    printer.HISTORICO_PERTO_LPT(cheque, 2);
    EXPECT_EQ(callsOf("habilita_paralela"), QStringList{"habilita_paralela(\"LPT3\") = 1"});
    EXPECT_EQ(prompt.texts(), (QStringList{"Inicialização Ok!", "Erro na transmissão do comando (0) !"}));
    EXPECT_EQ(transcript().last(), QStringLiteral("desabilita_paralela() = 1"));

    simulate();
    prompt.clear();
    // Index 1 opens LPT2, and the copy is sent in one transmite.
    printer.COPIACHEQUE_PERTO_LPT(cheque, 1);
    EXPECT_EQ(prompt.texts(), (QStringList{"Inicialização Ok!",
                                           "Pressione o botão \"Ok\" e após insira o papel para cópia..."}));
    EXPECT_EQ(callsOf("transmite").size(), 1);
}

TEST_F(PertoChekPrinterTest, VersionQueryOnTheTypedPort)
{
    // opt64 opens at 9600 baud, where opt128 used 4800.
    options.opt64 = true;
    // The port name comes from an input prompt, so the answer is queued before the call.
    prompt.answerInput(QStringLiteral("COM2"));
    printer.testPrinter(options);
    // The query is a single V command received with a timeout of 50.
    EXPECT_EQ(transcript(), (QStringList{"IniComm(\"COM2:9600,N,8,1\") = 1", "EnvComm(\"V\") = 1", "RecComm(50) = 1",
                                         "EndComm() = 1"}));
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("DIGITE O NOME DA PORTA ?"));
    EXPECT_EQ(prompt.shown()[1].message.caption, QStringLiteral("Versão da PertoChek"));
    // The answer received is shown as the message text, under the caption naming the version.
    EXPECT_EQ(prompt.shown()[1].message.text, QStringLiteral("SIMULADOR"));

    // A failed receive still returns printed. A failed send counts as a failed print call that
    // closes the screen.
    const struct {
        QHash<QString, QList<int>> results;
        const char *message;
        PrintOutcome outcome;
    } failures[] = {
        {{{"RecComm", {0}}}, "Erro na recepção da resposta !", printed},
        {{{"EnvComm", {0}}}, "Erro na transmissão do comando !", PrintOutcome::ofPrintCall(false, Aftermath::CloseScreen)},
    };
    for (const auto &f : failures) {
        simulate(f.results);
        prompt.clear();
        prompt.answerInput(QStringLiteral("COM1"));
        EXPECT_EQ(printer.testPrinter(options), f.outcome);
        EXPECT_EQ(prompt.texts().last(), QString::fromUtf8(f.message));
        // EndComm is still the last call after either failure.
        EXPECT_EQ(transcript().last(), QStringLiteral("EndComm() = 1"));
    }
}

TEST_F(PertoChekPrinterTest, VersionQueryOnTheParallelPort)
{
    options.optPertoCOM = false;
    options.optPertoLPT = true;
    // With the parallel option the query only enables and releases LPT1 and reports the
    // initialisation.
    printer.testPrinter(options);
    EXPECT_EQ(transcript(), (QStringList{"habilita_paralela(\"LPT1\") = 1", "desabilita_paralela() = 1"}));
    EXPECT_EQ(prompt.texts(), QStringList{"Inicialização Ok!"});
}

// Returns empty when the file is missing, so a file that was never written fails the content
// checks.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PertoChekPrinterTest, DesignModeFilesReplaceTheOldOnesInTheProgramFolder)
{
    const QString chequeFile = folder.filePath(QStringLiteral("TesteCheque.txt"));
    QFile old(chequeFile);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer and filled with z. Any z left after the rewrite would show the old
    // contents were not replaced.
    old.write(QByteArray(5000, 'z'));
    old.close();

    printer.ImprimirTxtTeste(cheque);
    const QByteArray bytes = fileBytes(chequeFile);
    // Lines end with CR LF.
    EXPECT_TRUE(bytes.startsWith("VALOR: (1.234,56)\r\nLINHA1: "));
    // The ç is written as the single Windows-1252 byte 0xE7.
    EXPECT_TRUE(bytes.contains("HISTORICO: Pagamento de servi\xE7os\r\nreferente a janeiro\r\n"));
    EXPECT_TRUE(bytes.endsWith("REF. EMPENHO/PARC.: 145/2\r\n"));
    EXPECT_FALSE(bytes.contains('z'));

    printer.ImprimirTxtTesteCopia(cheque);
    const QByteArray copy = fileBytes(folder.filePath(QStringLiteral("TesteChequeCopia.txt")));
    // The copy file has fourteen lines.
    EXPECT_EQ(copy.count("\r\n"), 14);
    EXPECT_FALSE(copy.contains('\xFF'));
    // The file holds exactly the copy pieces joined with CR LF, plus a final CR LF, encoded as
    // Windows-1252.
    EXPECT_EQ(copy, toWindows1252(pertoCopyPieces(cheque, false).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // Design mode only writes files, so no library call is recorded.
    EXPECT_TRUE(transcript().isEmpty());
}

} // namespace
