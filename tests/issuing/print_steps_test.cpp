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

// One rule on every printer kind: what stopped before the printer was asked to print (a port,
// the bank's programming, a field refused) is not a printed cheque: no register row, no
// "salvo". A failure of the print call itself asks, after the failure was told, whether its
// leaf was spoiled; unanswered (No) nothing is recorded. Neither stamps the order line. The Perto Chek's failed sends still
// close the screen.
TEST_F(PrintSteps, OnlyWhatReachedThePrinterIsRecordedAndTheFailureIsToldFirst)
{
    const struct {
        const char *name;
        const char *radioButton;
        QHash<QString, QList<int>> results;
        QStringList missingPorts;
        const char *failure; // the first message, the failure's own
        bool recorded;
        bool closesScreen;
    } cases[] = {
        {"SotomaqPortNotOpened", "CkSotomaq", {{"PLUS_AbreEx", {0}}}, {}, "Erro ao abrir a porta. Verifique !", false,
         false},
        {"ChronosPortNotOpened", "CkChronos", {{"PLUS_AbreEx", {0}}, {"PLUS_UltimoErro", {1}}}, {},
         "Porta de Comunicação não foi aberta pela função PLUS_Abre", false, false},
        {"ElginPortNotOpened", "ckELGIN", {{"Imprecheq_Abre", {0}}}, {}, "Porta Serial Não Disponível ...", false, false},
        {"ElginFieldRefused", "ckELGIN", {{"Imprecheq_CampoCheque", {1, 0}}}, {},
         "Impressora Não Disponível: Parâmetro 1-Cidade", false, false},
        {"BematechBankUnknown", "ckBematech", {{"Bematech_DP_ImprimeCheque", {-3}}}, {},
         "Banco não encontrado no arquivo de bancos. Verifique.[BEMATECH]", false, false},
        {"PertoChekFieldRefused", "RBPerto_Chek", {{"EnvComm", {1, 0}}}, {}, "Erro na transmissão do comando \"DATA\" !",
         false, true},
        {"MatrixPortNotConfigured", "ckMatricial", {}, {"LPT1"}, nullptr, false, false},
        {"ElginPrintCallFailed", "ckELGIN", {{"Imprecheq_ImprimeCheque", {0}}}, {},
         "Impressora Não Disponível ( impressão )", false, false},
        {"SotomaqPrintCallFailed", "CkSotomaq", {{"PLUS_ImprimeCheque", {0}}}, {}, "Erro na Impressão do Cheque", false,
         false},
        {"PertoChekValueFailed", "RBPerto_Chek", {{"EnvComm", {1, 1, 1, 0}}}, {},
         "Erro na transmissão do comando \"VALOR\" !", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        simulate(c.results, c.missingPorts);
        choosePrinter(c.radioButton);
        s.optPertoCOM->setChecked(true);
        prompt.clear();
        errors.clear();
        pressPrint(s);
        const auto rows = recorded();
        ASSERT_EQ(rows.size(), c.recorded ? 1u : 0u);
        if (c.recorded)
            EXPECT_EQ(rows[0][0].toString(), "850002");
        EXPECT_TRUE(orderLine(502).value(1).isNull());
        EXPECT_EQ(s.isVisible(), !c.closesScreen);
        // Messages that only set the scene come before the failure.
        QStringList texts = prompt.texts();
        texts.removeAll(QStringLiteral("Coloque o Cheque na Posição Correta Antes de Continuar!"));
        if (c.failure) {
            ASSERT_FALSE(texts.isEmpty());
            EXPECT_EQ(texts.first(), QString::fromUtf8(c.failure));
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors.first().contains(QStringLiteral("porta não configurada"))) << errors.first().toStdString();
        }
        EXPECT_EQ(texts.join(u'|').contains(QStringLiteral("Cheque salvo na lista com sucesso!")), c.recorded)
            << texts.join(u'|').toStdString();
    }
}

// "Sim" to the reprint question changes nothing yet: the deleted register row of cheque 850010
// comes back to life only once the cheque reached the printer. A "Não" to the cut-text
// question, a preview closed without printing or a port that did not open leave it deleted.
TEST_F(PrintSteps, AReprintRevivesItsDeletedRowOnlyAfterItPrinted)
{
    const QString longPayee =
        QStringLiteral("CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP");
    const struct {
        const char *name;
        std::function<void(TImpCheque &)> setUp;
        bool printed;
    } cases[] = {
        {"CutTextRefused",
         [&](TImpCheque &s) {
             choosePrinter("ckMatricial");
             click(s.cheqLayout);
             s.edFavorecido->setText(longPayee);
             prompt.answer(No); // to the cut-text question
         },
         false},
        {"PreviewClosed",
         [&](TImpCheque &) {
             choosePrinter("ckLaser");
             pdfs.answer = JobResult::Cancelled;
         },
         false},
        {"PortNotOpened",
         [&](TImpCheque &) {
             simulate({{QStringLiteral("Imprecheq_Abre"), {0}}});
             choosePrinter("ckELGIN");
         },
         false},
        {"Printed",
         [&](TImpCheque &) {
             choosePrinter("ckMenno");
             prompt.answer(No); // to the order line's renumbering
         },
         true},
    };
    execute(QStringLiteral("UPDATE LAYOUT_CHEQUE SET LEFT3 = 150, TOP4 = 23, LEFT4 = 30 WHERE BANCO = '001'"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = 'S' WHERE NUMERO = 3"));
        pdfs.answer = JobResult::Sent;
        simulate();
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        s.edChequeO->setText(QStringLiteral("850010"));
        s.edCheque->setText(QStringLiteral("850010"));
        prompt.clear();
        prompt.answer(Yes); // to the reprint question
        c.setUp(s);
        pressPrint(s);
        ASSERT_FALSE(prompt.shown().isEmpty());
        EXPECT_TRUE(prompt.shown().first().message.text.contains(QStringLiteral("Já Consta na Lista de Cheques Impresso")));
        EXPECT_EQ(dm.queryValue(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3")).toString(),
                  c.printed ? QString() : QStringLiteral("S"));
        EXPECT_TRUE(recorded().empty()); // a reprint adds no row
    }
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
