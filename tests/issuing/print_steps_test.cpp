#include "PrintFixture.h"

#include "RadioGroup.h"

namespace kivo::test {
namespace {

class PrintSteps : public PrintFixture {};

TEST_F(PrintSteps, MandatoryChequeDataStopsAtEachEmptyFieldAndFocusesTheLast)
{
    execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_DADOS = 'S'"));
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    choosePrinter("ckMenno");
    s.edConta->clear();
    s.edCheque->clear();
    pressPrint(s);
    EXPECT_EQ(prompt.texts(),
              (QStringList{"Informação da Conta é de Prenchimento Obrigátorio! conforme parâmetrizado!",
                           "Informação da Cheque é de Prenchimento Obrigátorio! conforme parâmetrizado!"}));
    EXPECT_EQ(focusName(), "edCheque");
    EXPECT_TRUE(portBytes(QStringLiteral("COM1")).isEmpty());
    EXPECT_TRUE(recorded().empty());
}

TEST_F(PrintSteps, NoToTheReprintQuestionPrintsAndRecordsNothing)
{
    TImpCheque &s = openWithCommands();
    click(s.ordemcheck);
    typeAndLeave(s.edOrdem, QStringLiteral("52"), s.de);
    s.edBanco->setText(QStringLiteral("001"));
    s.edAgencia->setText(QStringLiteral("0123-4"));
    s.edCheque->setText(QStringLiteral("850001")); // already in the register
    s.edChequeO->setText(QStringLiteral("850001"));
    choosePrinter("ckMenno");
    prompt.answer(No);
    pressPrint(s);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().message.buttons, Yes | No);
    EXPECT_TRUE(portBytes(QStringLiteral("COM1")).isEmpty());
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(orderLine(502).value(1).isNull());
}

// The number typed over the order's own cheque number: Yes renumbers the order line with the
// cheque's date; No leaves its number and dates it today.
TEST_F(PrintSteps, ChangedChequeNumberAsksWhetherToRenumberTheOrderLine)
{
    const struct {
        PromptButton answer;
        const char *cheqn;
        QDate printed;
    } cases[] = {{Yes, "850099", QDate(2024, 3, 20)}, {No, "850002", QDate(2024, 3, 15)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cheqn);
        execute(QStringLiteral("UPDATE CHEQORD SET CHEQN = '850002', DTIMP = NULL WHERE ORDPG = 502"));
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        prompt.clear();
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter("ckMenno");
        s.edChequeO->setText(QStringLiteral("850099"));
        prompt.answer(c.answer);
        pressPrint(s);
        ASSERT_GE(prompt.shown().size(), 1);
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_EQ(question.caption, "Alterar nº do cheque?");
        EXPECT_EQ(question.text, "Houve alteração no número do cheque. Deseja atualizar o número do cheque na "
                                 "Ordem de pagamento?");
        EXPECT_EQ(question.defaultButton, No);
        const QVariantList line = orderLine(502);
        EXPECT_EQ(line.value(0).toString(), c.cheqn);
        EXPECT_EQ(line.value(1).toDateTime(), QDateTime(c.printed, {}));
        ASSERT_EQ(recorded().size(), 1u);
        EXPECT_EQ(recorded()[0][0].toString(), "850099");
        EXPECT_EQ(focusName(), "edOrdem");
    }
}

// However the printing ends, the new cheque is recorded; the order line only after a print.
TEST_F(PrintSteps, AFailedPrintIsRecordedAndItsErrorToldAfterwards)
{
    TImpCheque &s = openWithCommands();
    loadOrder52(s);

    simulate({{QStringLiteral("Imprecheq_Abre"), {0}}});
    choosePrinter("ckELGIN");
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][1].toString(), "ELGIN");
    EXPECT_TRUE(orderLine(502).value(1).isNull());

    execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
    simulate({}, {QStringLiteral("LPT1")});
    choosePrinter("ckMatricial");
    prompt.clear();
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][1].toString(), "MATRICIAL");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("porta não configurada"))) << errors.first().toStdString();
    // The register's own message came first: the error is told after the recording.
    EXPECT_TRUE(prompt.texts().join(u' ').contains(QStringLiteral("Cheque salvo na lista com sucesso!")));
}

TEST_F(PrintSteps, PertoChekInDesignModeWritesTheTestFileAndStillRecords)
{
    TImpCheque &s = openWithCommands({QStringLiteral("design")});
    loadOrder52(s);
    choosePrinter("RBPerto_Chek");
    s.optPertoCOM->setChecked(true);
    s.RGPerto_Check->setItemIndex(-1);
    pressPrint(s);
    EXPECT_EQ(s.RGPerto_Check->itemIndex(), 0);
    EXPECT_TRUE(QFile::exists(QDir(installation.programFolder()).filePath(QStringLiteral("TesteCheque.txt"))));
    EXPECT_TRUE(transcript().isEmpty());
    EXPECT_EQ(recorded().size(), 1u);
}

// A bank whose layout leaves the payee 40 mm before the page edge, with the city before it on
// its line: even at the smallest legible size the longest name is cut, so the command asks
// first. No prints and records nothing; Yes prints it cut and records the payee whole.
TEST_F(PrintSteps, TextThatWouldPrintCutIsPrintedOnlyWhenTheClerkAgrees)
{
    execute(QStringLiteral("UPDATE LAYOUT_CHEQUE SET LEFT3 = 150, TOP4 = 23, LEFT4 = 30 WHERE BANCO = '001'"));
    const QString payee =
        QStringLiteral("CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP");
    for (PromptButton answer : {No, Yes}) {
        SCOPED_TRACE(answer == Yes ? "Yes" : "No");
        prompt.clear();
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter("ckMatricial");
        click(s.cheqLayout);
        s.edFavorecido->setText(payee);
        prompt.answer(answer);
        pressPrint(s);
        ASSERT_FALSE(prompt.shown().isEmpty());
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_EQ(question.buttons, Yes | No);
        EXPECT_EQ(question.defaultButton, No);
        EXPECT_TRUE(question.text.contains(QStringLiteral("impresso cortado: Favorecido."))) << question.text.toStdString();
        if (answer == No) {
            EXPECT_EQ(prompt.shown().size(), 1);
            EXPECT_TRUE(pdfs.files().isEmpty());
            EXPECT_TRUE(recorded().empty());
            EXPECT_TRUE(orderLine(502).value(1).isNull());
            continue;
        }
        ASSERT_EQ(pdfs.files().size(), 1);
        const QList<PdfWord> words = pdfWords();
        EXPECT_NE(findWord(words, QStringLiteral("CONSORCIO")), nullptr);
        EXPECT_EQ(findWord(words, QStringLiteral("CONSAUDE/SP")), nullptr);
        ASSERT_EQ(recorded().size(), 1u);
        EXPECT_EQ(recorded()[0][3].toString(), payee);
    }
}

} // namespace
} // namespace kivo::test
