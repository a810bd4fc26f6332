/*
 * Tests ChequeFacePrinter's routine for each maker's cheque printer on top of DeviceFixture. Each
 * test programs call results with simulate, runs one routine on the sample cheque, and checks the
 * returned PrintOutcome, the texts left in prompt, the library calls recorded by transcript or
 * callsOf, or the bytes written to a port. The outcome tells three cases apart: printed, notSent
 * when the printer never received the print command, and deviceFailure when the print command
 * itself failed. The loops call prompt.clear and simulate again for every case. The exact
 * transcript comparisons show that each case then starts from a fresh call log.
 */
#include "DeviceFixture.h"

#include "Error.h"
#include "devices/ChequeFacePrinter.h"
#include "protocols/MennoProtocol.h"
#include "protocols/ChequeFaceFields.h"

#include "../protocols/SampleCheque.h"

using namespace kivo;
using kivo::test::deviceFailure;
using kivo::test::notSent;
using kivo::test::printed;

namespace {

// Gives each test a printer on the fixture's context, a fresh sample cheque that the test may
// alter, and default PrinterOptions.
class ChequeFacePrinterTest : public test::DeviceFixture {
protected:
    // Uses the base fixture's context, which is built before any member of this derived class.
    ChequeFacePrinter printer{context};
    ChequeData cheque = test::sampleCheque();
    PrinterOptions options;
};

TEST_F(ChequeFacePrinterTest, ShalterPrintsOrShowsTheErrorCode)
{
    // With no programmed result the call answers 0, and for this routine 0 means the cheque was
    // printed.
    EXPECT_EQ(printer.printShalter(cheque), printed);
    // The amount keeps its thousands separator and the date goes as eight digits, ddmmyyyy.
    EXPECT_EQ(transcript(), QStringList{"ecfChequeDPrint300(1, \"1.234,56\", \"JOSE DA CONCEICAO\", \"SAO JOSE\", "
                                        "\"05012025\", \"\", \"REAL\", \"REAIS\") = 0"});
    // A success records nothing; only a nonzero answer reaches printerErrors.
    EXPECT_TRUE(printerErrors.codes.isEmpty());

    // Any nonzero answer, here 119, is a device failure, and the code is kept exactly as the
    // library returned it.
    simulate({{QStringLiteral("ecfChequeDPrint300"), {119}}});
    EXPECT_EQ(printer.printShalter(cheque), deviceFailure);
    EXPECT_EQ(printerErrors.codes, QList<int>{119});
}

TEST_F(ChequeFacePrinterTest, ShalterAndSotomaqRefuseABankCodeThatIsNotANumber)
{
    // A bank code with a letter cannot become a number, so both routines throw before any library
    // call is made.
    cheque.bankCode = QStringLiteral("X1");
    EXPECT_THROW(printer.printShalter(cheque), ConversionError);
    EXPECT_THROW(printer.printSotomaq(cheque, options, QStringLiteral("N")), ConversionError);
    EXPECT_TRUE(transcript().isEmpty()); // nothing opened, so no port is left open
}

TEST_F(ChequeFacePrinterTest, BematechResults)
{
    // Maps each library answer to its prompt and outcome. 1 prints. 0 is a communication error
    // counted as a device failure. -2 and -3 are refusals before printing, so notSent. An unlisted
    // value such as 5 fails silently.
    const struct {
        int result;
        const char *message;
        PrintOutcome outcome;
    } cases[] = {
        {1, nullptr, printed},
        {0, "Erro de Comunicação com a Impressora. Verifique.[BEMATECH]", deviceFailure},
        {-2, "Parâmetro Inválido. Verifique.[BEMATECH]", notSent},
        {-3, "Banco não encontrado no arquivo de bancos. Verifique.[BEMATECH]", notSent},
        {5, nullptr, deviceFailure},
    };
    // Kept at 1 for every case. The expected call then carries the bank as "001" and a six-digit
    // date.
    options.cboData = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        simulate({{QStringLiteral("Bematech_DP_ImprimeCheque"), {c.result}}});
        prompt.clear();
        EXPECT_EQ(printer.printBematech(cheque, options), c.outcome);
        EXPECT_EQ(prompt.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        // Unlike Shalter's eight digits, this date goes as ddmmyy (050125).
        QStringList expected = {QStringLiteral("Bematech_DP_ImprimeCheque(\"001\", \"1.234,56\", \"JOSE DA CONCEICAO\", "
                                               "\"SAO JOSE\", \"050125\", \"\") = %1").arg(c.result)};
        // Only a successful print is followed by TravaDocumento(1), two ImprimeTexto calls and
        // TravaDocumento(0), in that order. With any other answer the print call is the last call.
        if (c.result == 1)
            expected << "Bematech_DP_TravaDocumento(1) = 1" << "Bematech_DP_ImprimeTexto(\"\\x0A\", 1) = 1"
                     << "Bematech_DP_ImprimeTexto(\".\", 1) = 1" << "Bematech_DP_TravaDocumento(0) = 1";
        EXPECT_EQ(transcript(), expected);
    }
}

TEST_F(ChequeFacePrinterTest, ElginPassesEachChannelOnAndStopsAtTheFirstFailure)
{
    // Each call returns a distinct handle. This lets the transcript show every call taking the
    // previous call's result as its first argument, from Abre through to Fecha.
    simulate({{QStringLiteral("Imprecheq_Abre"), {11}}, {QStringLiteral("Imprecheq_CampoCheque"), {12, 13, 14, 15, 16}},
              {QStringLiteral("Imprecheq_ImprimeCheque"), {17}}});
    // The index is zero-based, so 2 opens port 3.
    options.RgPortaSerial = 2;
    EXPECT_EQ(printer.printElgin(cheque, options), printed);
    // Fields go in a fixed order, 0 Favorecido, 1 Cidade, 2 Banco, 3 Valor, 4 Data. The value goes
    // as twelve zero-padded digits of cents, so 1.234,56 becomes 000000123456.
    EXPECT_EQ(transcript(), (QStringList{"Imprecheq_Abre(3) = 11", "Imprecheq_CampoCheque(11, 0, \"JOSE DA CONCEICAO\") = 12",
                                         "Imprecheq_CampoCheque(12, 1, \"SAO JOSE\") = 13",
                                         "Imprecheq_CampoCheque(13, 2, \"001\") = 14",
                                         "Imprecheq_CampoCheque(14, 3, \"000000123456\") = 15",
                                         "Imprecheq_CampoCheque(15, 4, \"050125\") = 16", "Imprecheq_ImprimeCheque(16) = 17",
                                         "Imprecheq_Fecha(17) = 1"}));

    // The outcome defaults to notSent, so only the failed print call in the last row has to name
    // deviceFailure.
    const struct {
        QHash<QString, QList<int>> results;
        const char *message;
        PrintOutcome outcome = notSent;
    } failures[] = {
        // Only the print call's own failure reached the printer.
        {{{"Imprecheq_Abre", {0}}}, "Porta Serial Não Disponível ..."},
        {{{"Imprecheq_CampoCheque", {0}}}, "Impressora Não Disponível: Parâmetro 0-Favorecido"},
        {{{"Imprecheq_CampoCheque", {1, 0}}}, "Impressora Não Disponível: Parâmetro 1-Cidade"},
        {{{"Imprecheq_CampoCheque", {1, 1, 0}}}, "Impressora Não Disponível: Parâmetro 2-Banco"},
        {{{"Imprecheq_CampoCheque", {1, 1, 1, 0}}}, "Impressora Não Disponível: Parâmetro 3-Valor"},
        {{{"Imprecheq_CampoCheque", {1, 1, 1, 1, 0}}}, "Impressora Não Disponível: Parâmetro 4-Data"},
        {{{"Imprecheq_ImprimeCheque", {0}}}, "Impressora Não Disponível ( impressão )", deviceFailure},
    };
    // Each case makes exactly one call answer 0. Calls not listed keep their default success, and
    // the routine stops at the failing call with that call's message.
    for (const auto &f : failures) {
        SCOPED_TRACE(f.message);
        simulate(f.results);
        prompt.clear();
        EXPECT_EQ(printer.printElgin(cheque, options), f.outcome);
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(f.message)});
        EXPECT_TRUE(callsOf("Imprecheq_Fecha").isEmpty()); // the port stays as the failure left it
    }
}

TEST_F(ChequeFacePrinterTest, SotomaqReportsEachFailureAndAlwaysEjectsAndCloses)
{
    // campoCalls counts the field sends made before the routine stops. There are six fields here,
    // one more than Elgin sends.
    const struct {
        QHash<QString, QList<int>> results;
        QStringList messages;
        int campoCalls;
        PrintOutcome outcome;
    } cases[] = {
        {{}, {}, 6, printed},
        {{{"PLUS_AbreEx", {0}}}, {"Erro ao abrir a porta. Verifique !"}, 0, notSent},
        {{{"PLUS_ProgramaBancos", {0}}}, {"Erro na Programação do Banco !"}, 0, notSent},
        {{{"PLUS_CampoCheque", {0}}}, {"Erro no Envio do Favorecido !"}, 1, notSent},
        {{{"PLUS_CampoCheque", {1, 0}}}, {"Erro no Envio da Localidade !"}, 2, notSent},
        {{{"PLUS_CampoCheque", {1, 1, 0}}}, {"Erro no Envio do Banco !"}, 3, notSent},
        {{{"PLUS_CampoCheque", {1, 1, 1, 0}}}, {"Erro no Envio do Valor !"}, 4, notSent},
        {{{"PLUS_CampoCheque", {1, 1, 1, 1, 0}}}, {"Erro no envio da Data de Emissão !"}, 5, notSent},
        {{{"PLUS_CampoCheque", {1, 1, 1, 1, 1, 0}}}, {"Erro no envio do Campo Extra !"}, 6, notSent},
        {{{"PLUS_ImprimeCheque", {0}}, {"PLUS_Ejeta", {1, 0}}, {"PLUS_Fecha", {0}}},
         {"Erro na Impressão do Cheque", "Erro ao Ejetar o Documento. Verifique !", "Erro ao Fechar a porta. Verifique !"},
         6,
         deviceFailure},
        // The cheque went out: a paper that will not eject or a port that will not close
        // does not unprint it.
        {{{"PLUS_Ejeta", {1, 0}}, {"PLUS_Fecha", {0}}},
         {"Erro ao Ejetar o Documento. Verifique !", "Erro ao Fechar a porta. Verifique !"},
         6,
         printed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.messages.join(u'|').toStdString());
        simulate(c.results);
        prompt.clear();
        EXPECT_EQ(printer.printSotomaq(cheque, options, QStringLiteral("N")), c.outcome);
        // mid(1) drops the first prompt, which is the request to place the cheque. What is left
        // are the failure messages, in the order they were shown.
        EXPECT_EQ(prompt.texts().mid(1), c.messages);
        // Sending stops at the refused field. The count equals the failing field's position, and a
        // failed open or bank programming sends none.
        EXPECT_EQ(callsOf("PLUS_CampoCheque").size(), c.campoCalls);
        // Fecha is the last call in every case, even after a failed open. Its expected result is
        // the programmed one, or 1 when none was set.
        EXPECT_EQ(transcript().last(), QStringLiteral("PLUS_Fecha(1) = %1").arg(c.results.value("PLUS_Fecha", {1}).last()));
    }
}

TEST_F(ChequeFacePrinterTest, CopyOfferAsksWhenTheSettingIsP)
{
    // Only "P" asks. "S" copies without asking, and "N" and the empty setting never copy. A copy
    // shows up as exactly one PLUS_EnviaBloco call.
    const struct {
        const char *setting;
        PromptButton answer;
        bool copied;
    } cases[] = {{"P", Yes, true}, {"P", No, false}, {"S", NoButton, true}, {"N", NoButton, false}, {"", NoButton, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        simulate();
        prompt.clear();
        // Answers are queued only when a question will be asked, because the placement message
        // needs an Ok answer too.
        if (c.answer != NoButton) {
            prompt.answer(Ok); // "Coloque o Cheque..." comes first
            prompt.answer(c.answer);
        }
        printer.printChronos(cheque, options, QString::fromUtf8(c.setting));
        EXPECT_EQ(callsOf("PLUS_EnviaBloco").size(), c.copied ? 1 : 0);
        const bool asked = QByteArray(c.setting) == "P";
        if (asked) {
            // The question is at index 1 because the placement message is always shown first.
            const PromptMessage &question = prompt.shown()[1].message;
            EXPECT_EQ(question.text, QStringLiteral("Caso queria Imprimir uma Cópia:\rSerá Necessário Aguardar Impressão "
                                                    "do Cheque!\r\rDeseja Imprimir Cópia do Cheque?"));
            EXPECT_EQ(question.caption, QStringLiteral("Atenção"));
            // The default button is No, so simply confirming the dialog skips the copy.
            EXPECT_EQ(question.defaultButton, No);
            EXPECT_EQ(question.icon, PromptIcon::Question);
        }
    }
}

TEST_F(ChequeFacePrinterTest, ChronosShowsTheLastErrorTextAndPrintsNothingAfterAFailedCall)
{
    // The code returned by UltimoErro picks the text shown after the placement message. Code 9 has
    // no text, so only the placement message appears.
    const struct {
        QHash<QString, QList<int>> results;
        const char *text;
        int campoCalls;
        PrintOutcome outcome;
    } cases[] = {
        {{{"PLUS_UltimoErro", {0}}}, "Operação Realizada com sucesso", 6, printed},
        // The print call was answered: the last error tells of ejecting or closing.
        {{{"PLUS_UltimoErro", {4}}}, "Time Out na Transmissão", 6, printed},
        {{{"PLUS_UltimoErro", {9}}}, nullptr, 6, printed},
        // A port that did not open or a field refused: the printer is never asked to print.
        {{{"PLUS_AbreEx", {0}}, {"PLUS_UltimoErro", {1}}}, "Porta de Comunicação não foi aberta pela função PLUS_Abre",
         0, notSent},
        {{{"PLUS_CampoCheque", {1, 1, 1, 0}}, {"PLUS_UltimoErro", {6}}}, "Parâmetro Inválido", 4, notSent},
        {{{"PLUS_ImprimeCheque", {0}}, {"PLUS_UltimoErro", {2}}}, "Erro na Transmissão de dados", 6, deviceFailure},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.results.keys().join(u'|').toStdString());
        simulate(c.results);
        prompt.clear();
        EXPECT_EQ(printer.printChronos(cheque, options, QStringLiteral("N")), c.outcome);
        QStringList expected = {QStringLiteral("Coloque o Cheque na Posição Correta Antes de Continuar!")};
        if (c.text)
            expected << QString::fromUtf8(c.text);
        EXPECT_EQ(prompt.texts(), expected);
        EXPECT_EQ(callsOf("PLUS_CampoCheque").size(), c.campoCalls);
        // ImprimeCheque is called only after all six fields were taken.
        EXPECT_EQ(callsOf("PLUS_ImprimeCheque").size(), c.campoCalls == 6 ? 1 : 0);
        // Whatever failed, the port is ejected and closed.
        EXPECT_EQ(callsOf("PLUS_Fecha").size(), 1);
    }
    // A last clean run checks the field formats. The value has no thousands separator, the date is
    // dd/mm/yy, and the sixth field joins Real and Reais with a comma.
    simulate();
    printer.printChronos(cheque, options, QStringLiteral("N"));
    EXPECT_EQ(callsOf("PLUS_CampoCheque"),
              (QStringList{"PLUS_CampoCheque(1, 0, \"JOSE DA CONCEICAO\") = 1", "PLUS_CampoCheque(1, 1, \"SAO JOSE\") = 1",
                           "PLUS_CampoCheque(1, 2, \"001\") = 1", "PLUS_CampoCheque(1, 3, \"1234,56\") = 1",
                           "PLUS_CampoCheque(1, 4, \"05/01/25\") = 1", "PLUS_CampoCheque(1, 5, \"Real,Reais\") = 1"}));
}

TEST_F(ChequeFacePrinterTest, MennoWritesItsLineToTheChosenSerialPort)
{
    // Also zero-based: 3 selects COM4.
    options.RgPortaSerial = 3;
    EXPECT_EQ(printer.printMenno(cheque, options), printed);
    // The bytes are compared with the protocol's own encoding of the cheque. This checks which
    // port received the line, not how the line is formatted.
    EXPECT_EQ(portBytes(QStringLiteral("COM4")), mennoCheque(mennoFields(cheque)));
}

TEST_F(ChequeFacePrinterTest, TextModeNeedsTheBankLayout)
{
    // Without a bank layout (nullopt) the routine shows a warning and returns before touching any
    // port.
    EXPECT_EQ(printer.printTextMode(cheque, options, std::nullopt), notSent);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("Validação"));
    EXPECT_EQ(prompt.shown()[0].message.text, QStringLiteral("Configuração para o Banco não Encontrada"));
    EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Warning);
    EXPECT_TRUE(transcript().isEmpty());
}

TEST_F(ChequeFacePrinterTest, TextModeWritesTheChequeAndFeedsThePaperEvenAfterAnError)
{
    // These are the column positions for the fields. CarregaColunasLayout turns them into the
    // columns the expected rendering uses.
    const LayoutLefts lefts = {100, 20, 30, 40, 50, 60, 70};
    options.printerKind = PrinterKind::Matricial;
    options.cboLPT = QStringLiteral("LPT2");
    options.ckFormulario = false;
    printer.printTextMode(cheque, options, lefts);
    // Expected output is the rendered cheque followed by the paper feed, both sent to the chosen
    // parallel port.
    EXPECT_EQ(portBytes(QStringLiteral("LPT2")),
              textModeCheque(cheque, CarregaColunasLayout(lefts, true), options) + textModeFeed(options));

    // 31 February fails date conversion. Writing to a new port, LPT3, shows that the feed is still
    // sent when rendering throws.
    cheque.dateText = QStringLiteral("31/02/2025");
    options.cboLPT = QStringLiteral("LPT3");
    EXPECT_THROW(printer.printTextMode(cheque, options, lefts), ConversionError);
    EXPECT_EQ(portBytes(QStringLiteral("LPT3")), textModeFeed(options));
}

} // namespace
