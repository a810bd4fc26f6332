#include "PrintFixture.h"

#include "RadioGroup.h"

#include <QApplication>
#include <QClipboard>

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

// The number typed over the order's own cheque number, in the order's field or in the cheque
// tab's: Yes renumbers the loaded order line with the cheque's date; No leaves the line as it
// was, unstamped, since its number is not the one printed. The number typed is the one printed
// and recorded.
TEST_F(PrintSteps, ChangedChequeNumberAsksWhetherToRenumberTheOrderLine)
{
    const struct {
        const char *field;
        PromptButton answer;
        const char *cheqn;
        QDate printed;
    } cases[] = {{"edChequeO", Yes, "850099", QDate(2024, 3, 20)},
                 {"edChequeO", No, "850002", QDate()},
                 {"edCheque", Yes, "850099", QDate(2024, 3, 20)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.cheqn);
        execute(QStringLiteral("UPDATE CHEQORD SET CHEQN = '850002', DTIMP = NULL WHERE ORDPG = 502"));
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter("ckMenno");
        auto *field = control<QLineEdit>(c.field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("850099"));
        EXPECT_EQ(s.edChequeO->text(), "850099");
        EXPECT_EQ(s.edCheque->text(), "850099");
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

// A line with no cheque number yet takes the number printed, once the clerk agrees.
TEST_F(PrintSteps, AnOrderLineWithoutAChequeNumberIsNumberedByThePrint)
{
    TImpCheque &s = openWithCommands();
    click(s.ordemcheck);
    typeAndLeave(s.edOrdem, QStringLiteral("1253"), s.de);
    ASSERT_EQ(s.nconta->text(), "9876-0");
    s.edCheque->setText(QStringLiteral("871299"));
    choosePrinter("ckMenno");
    prompt.answer(Yes);
    pressPrint(s);
    ASSERT_GE(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().message.caption, "Alterar nº do cheque?");
    fb::Transaction t = dm.Conexao().begin();
    const auto lines = fb::queryRows(t, QStringLiteral("SELECT CHEQN, DTIMP FROM CHEQORD WHERE ORDPG = 1253"));
    t.commit();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0].toString(), "871299");
    EXPECT_EQ(lines[0][1].toDateTime(), QDateTime(QDate(2024, 6, 4), {}));
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][0].toString(), "871299");
}

// A print the device reported as failed is recorded, since its leaf may be spoiled, after its
// failure was told; a print that never reached the printer is not. Neither stamps the order.
TEST_F(PrintSteps, OnlyWhatReachedThePrinterIsRecordedAndTheFailureIsToldFirst)
{
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    simulate({{QStringLiteral("Imprecheq_ImprimeCheque"), {0}}});
    choosePrinter("ckELGIN");
    prompt.clear();
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][1].toString(), "ELGIN");
    EXPECT_TRUE(orderLine(502).value(1).isNull());
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.texts()[0], "Impressora Não Disponível ( impressão )");
    EXPECT_TRUE(prompt.texts()[1].startsWith(QStringLiteral("Cheque salvo na lista com sucesso!")));

    const struct {
        const char *name;
        std::function<void()> setUp;
        bool raisesError;
    } notSent[] = {
        {"PortNotOpened",
         [this] {
             simulate({{QStringLiteral("Imprecheq_Abre"), {0}}});
             choosePrinter("ckELGIN");
         },
         false},
        {"PortNotConfigured",
         [this] {
             simulate({}, {QStringLiteral("LPT1")});
             choosePrinter("ckMatricial");
         },
         true},
    };
    for (const auto &c : notSent) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        c.setUp();
        prompt.clear();
        errors.clear();
        pressPrint(s);
        EXPECT_TRUE(recorded().empty());
        EXPECT_TRUE(orderLine(502).value(1).isNull());
        EXPECT_FALSE(prompt.texts().join(u' ').contains(QStringLiteral("salvo")));
        EXPECT_EQ(errors.size(), c.raisesError ? 1 : 0) << errors.join(u'|').toStdString();
    }
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().contains(QStringLiteral("porta não configurada"))) << errors.first().toStdString();
}

TEST_F(PrintSteps, PertoChekInDesignModeWritesTheTestFileAndRecordsNothing)
{
    TImpCheque &s = openWithCommands({QStringLiteral("design")});
    loadOrder52(s);
    choosePrinter("RBPerto_Chek");
    s.optPertoCOM->setChecked(true);
    s.RGPerto_Check->setItemIndex(-1);
    prompt.clear();
    pressPrint(s);
    EXPECT_EQ(s.RGPerto_Check->itemIndex(), 0);
    EXPECT_TRUE(QFile::exists(QDir(installation.programFolder()).filePath(QStringLiteral("TesteCheque.txt"))));
    EXPECT_TRUE(transcript().isEmpty());
    // A test print is not a cheque: no register row, no "salvo", no stamp on the order.
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(orderLine(502).value(1).isNull());
}

// Refused before anything is sent: nothing printed, nothing recorded, and the reason told.
TEST_F(PrintSteps, AmountsThePrinterOrTheWordsCannotCarryAreRefused)
{
    const struct {
        const char *radioButton;
        const char *amount;
        const char *message;
    } cases[] = {
        {"RBPerto_Chek", "25.000.000,00",
         "O valor do cheque (25.000.000,00) é maior que o maior valor aceito pela impressora PertoChek "
         "(21.474.836,47). Nada foi impresso."},
        {"ckMenno", "1.000.000.000.000,00",
         "O valor do cheque (1.000.000.000.000,00) é maior que o maior valor que pode ser escrito por extenso "
         "(999.999.999.999,99). Nada foi impresso."},
        {"ckMenno", "0,00", "O valor do cheque (0,00) deve ser maior que zero."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter(c.radioButton);
        s.optPertoCOM->setChecked(true);
        s.edValorCH->setText(QString::fromUtf8(c.amount));
        prompt.clear();
        pressPrint(s);
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(transcript().isEmpty());
        EXPECT_TRUE(portBytes(QStringLiteral("COM1")).isEmpty());
        EXPECT_TRUE(recorded().empty());
        EXPECT_TRUE(orderLine(502).value(1).isNull());
    }
}

// Closing the preview without printing is not a printed cheque.
TEST_F(PrintSteps, APreviewClosedWithoutPrintingRecordsNothing)
{
    const struct {
        const char *name;
        std::function<void(TImpCheque &)> choose;
    } cases[] = {
        {"Laser", [this](TImpCheque &) { choosePrinter("ckLaser"); }},
        {"MatrixReport",
         [this](TImpCheque &s) {
             choosePrinter("ckMatricial");
             s.cheqLayout->setChecked(true);
         }},
        {"MatrixPersonalised",
         [this](TImpCheque &s) {
             choosePrinter("ckMatricial");
             s.chPer->setChecked(true);
             s.chVis->setChecked(true);
         }},
    };
    pdfs.answer = JobResult::Cancelled;
    matrix.answer = JobResult::Cancelled;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        c.choose(s);
        const qsizetype pdfsBefore = pdfs.files().size();
        matrix.delivered.clear();
        prompt.clear();
        pressPrint(s);
        EXPECT_EQ(pdfs.files().size() - pdfsBefore + matrix.delivered.size(), 1); // the preview was shown
        EXPECT_TRUE(recorded().empty());
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_TRUE(orderLine(502).value(1).isNull());
    }
}

// Payee and city are capitals however they arrive: loaded from the document, typed or pasted.
TEST_F(PrintSteps, PayeeAndCityAreCapitalsOnTheScreenAndInTheRegister)
{
    execute(QStringLiteral("UPDATE DESFOR SET NOME = 'José da Conceição' WHERE CODIF = 101"));
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    EXPECT_EQ(s.edFavorecido->text(), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    s.edCidade->clear();
    QApplication::clipboard()->setText(QStringLiteral("são joaquim"));
    s.edCidade->setFocus();
    QTest::keyClick(s.edCidade, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(s.edCidade, QStringLiteral(" do sul"));
    EXPECT_EQ(s.edCidade->text(), QStringLiteral("SÃO JOAQUIM DO SUL"));
    choosePrinter("ckMenno");
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][3].toString(), "JOSE DA CONCEICAO");
    EXPECT_EQ(dm.queryValue(QStringLiteral("SELECT CIDADE FROM CHEQUE_CONTROLE WHERE NUMERO > 3")).toString(),
              QStringLiteral("SÃO JOAQUIM DO SUL"));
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
