/*
 * Tests the copy, history, endorsement, printer-test and layout commands of the issuing screen.
 * Most tests go through openWithOrder, which opens the screen with command-line arguments, loads
 * order 52, selects a printer control by its object name and clears the prompt. They then trigger
 * an action of the copies menus or click a button. The outcome is read from the prompt's messages,
 * the transcript, the pages delivered to the matrix printer, the PDF files written and the report
 * pipelines. Tests that loop over cases call screen.reset() at the end of each pass, before the
 * next case opens the screen again.
 */
#include "PrintFixture.h"

#include "TFRelatorio.h"
#include "report/Report.h"

#include <QAction>
#include <QMenu>

namespace kivo::test {
namespace {

class CopyCommandsTest : public PrintFixture {
protected:
    // printer is the object name of a printer choice such as ckMatricial; arguments are passed to
    // openWithCommands as given.
    TImpCheque &openWithOrder(const char *printer, const QStringList &arguments = {})
    {
        TImpCheque &s = openWithCommands(arguments);
        loadOrder52(s);
        choosePrinter(printer);
        // The prompt is cleared last, so messages raised while loading the order or choosing the
        // printer never count toward a test's expected prompts.
        prompt.clear();
        return s;
    }
};

TEST_F(CopyCommandsTest, MenusOpenUnderTheirButtonsButNotForTheQueue)
{
    TImpCheque &s = openWithOrder("ckMatricial");
    QTest::mouseClick(s.BitCopia, Qt::LeftButton);
    ASSERT_TRUE(copies->popImprimir->isVisible());
    // The copy menu is expected at the button's bottom-left corner, mapped to global coordinates.
    EXPECT_EQ(copies->popImprimir->pos(), s.BitCopia->mapToGlobal(QPoint(0, s.BitCopia->height())));
    copies->popImprimir->close();

    // These clicks and the account filter 1234-5 are expected to fill cdsOrdPag with at least one
    // order. With that list on screen, the copy and endorsement buttons each give the same message
    // once and open no menu.
    click(s.cheqLayout);
    click(s.ordemcheck);
    QTest::mouseClick(s.btnOrdemMais, Qt::LeftButton);
    queue->edContaFilter->setText(QStringLiteral("1234-5"));
    QTest::mouseClick(queue->btnPesqOrdem, Qt::LeftButton);
    ASSERT_GT(s.cdsOrdPag.rowCount(), 0);
    prompt.clear();
    QTest::mouseClick(s.BitCopia, Qt::LeftButton);
    QTest::mouseClick(s.BitEndoso, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), (QStringList{"Opção não disponivel para lista de OP.", "Opção não disponivel para lista de OP."}));
    EXPECT_FALSE(copies->popImprimir->isVisible());
    EXPECT_FALSE(copies->popEndoso->isVisible());
}

TEST_F(CopyCommandsTest, MatrixCopyChecksStopWithTheirMessageAndFocus)
{
    // Each case spoils one field of the loaded order. It expects exactly one warning naming the
    // field, focus on that field, and nothing delivered to the matrix printer. A single space in
    // edCidade counts as empty.
    const struct {
        const char *field;
        const char *value;
        const char *message;
    } cases[] = {
        {"edBanco", "", "Código do Banco Obrigatório!"},
        {"edBanco", "104", "Código do Banco não Existe!"},
        {"edValorCH", "", "Valor do Cheque Obrigatório!"},
        {"edValorCH", "0,00", "Valor do Cheque Inválido!"},
        {"edCidade", " ", "Campo Cidade Obrigatório!"},
        {"EdtData", "", "Campo Data Obrigatório!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // Each case reopens and reloads order 52, so only one field is wrong at a time.
        openWithOrder("ckMatricial");
        // control<QLineEdit> finds the field by its object name, the same name later compared with
        // the focused control.
        control<QLineEdit>(c.field)->setText(QLatin1String(c.value));
        copies->ImprimirnaImpressoraSelecionada1->trigger();
        settle();
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.shown().first().message.text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompt.shown().first().message.icon, PromptIcon::Warning);
        EXPECT_EQ(focusName(), c.field);
        EXPECT_TRUE(matrix.delivered.isEmpty());
        screen.reset();
    }
}

TEST_F(CopyCommandsTest, CopiesAndHistoriesGoToTheSelectedPrinterOrAreRefused)
{
    const struct {
        const char *printer;
        bool history;
        const char *refusal; // empty: printed
        const char *printedWord;
    } cases[] = {
        {"CkChronos", false, "Tipo de impressora selecionada Não possue esta opção!", ""},
        {"CkChronos", true, "Tipo de impressora selecionada Não possue esta opção!", ""},
        {"ckMenno", true, "Tipo de impressora selecionada Não possue esta opção!", ""},
        {"ckMatricial", false, "", "CONCEICAO"},
        {"ckMatricial", true, "", "MANUTENCAO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.printer) + (c.history ? " history" : " copy"));
        // delivered is cleared for every case because only the printed cases check its size, and
        // it must not hold pages from an earlier pass.
        matrix.delivered.clear();
        openWithOrder(c.printer);
        (c.history ? copies->MenuItem1 : copies->ImprimirnaImpressoraSelecionada1)->trigger();
        if (*c.refusal) {
            EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(prompt.shown().value(0).message.icon, PromptIcon::Information);
            EXPECT_TRUE(transcript().isEmpty());
        } else {
            ASSERT_EQ(matrix.delivered.size(), 1);
            // The page lines are joined with newlines so the expected word is found on whichever
            // line it falls.
            EXPECT_TRUE(matrix.delivered.first().page.lines().join(u'\n').contains(QLatin1String(c.printedWord)));
        }
        EXPECT_TRUE(recorded().empty());
        screen.reset();
    }
}

TEST_F(CopyCommandsTest, PageCopyPrintsWhateverPrinterIsChosen)
{
    openWithOrder("CkChronos");
    // The page copy is expected as a PDF named RelCopia.pdf even on CkChronos, which refuses the
    // matrix copy and history above. It also leaves D/IMPCHEQUE_COPIA.XML in the work folder.
    copies->ImprimirnaLaserJatodeTinta1->trigger();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(pdfs.files().first().endsWith(QStringLiteral("RelCopia.pdf")));
    const QList<PdfWord> words = pdfWords();
    EXPECT_NE(findWord(words, QStringLiteral("CONCEICAO")), nullptr);
    EXPECT_TRUE(QFile::exists(QDir(work.path()).filePath(QStringLiteral("D/IMPCHEQUE_COPIA.XML"))));
    EXPECT_TRUE(recorded().empty());
}

TEST_F(CopyCommandsTest, PageCopyAndHistoryListTheCommitmentsOfTheOrderOnTheScreen)
{
    // The screen holds the order's number; order 1252 is kept under the key 52, so reading
    // the number as the key would list the wrong order's commitments.
    const struct {
        const char *cheque; // the order line loaded by its cheque number
        QStringList commitments;
    } cases[] = {
        {"850002", {"102/1 1000.00"}},                            // order 52, key 502
        {"871252", {"1201/0 1111.11", "1202/2 1234.56"}},         // order 1252, key 52
    };
    for (const auto &c : cases) {
        for (const bool history : {false, true}) {
            SCOPED_TRACE(std::string(c.cheque) + (history ? " history" : " copy"));
            // Each pass loads its order line through the cheque number rather than openWithOrder,
            // so cheque 871252 brings order 1252 onto the screen.
            TImpCheque &s = openWithCommands();
            click(s.ordemcheck);
            s.edChequeO->setText(QLatin1String(c.cheque));
            pressEnter(s.edChequeO);
            (history ? copies->MenuItem3 : copies->ImprimirnaLaserJatodeTinta1)->trigger();
            // The EMPENHOS pipeline of the history or copy report holds the listed commitments.
            // Each row becomes commitment/parcel value with two decimals, e.g. EMPENHO 1201,
            // PARCELA 0, VALOR 1111.11 gives "1201/0 1111.11".
            const DataPipeline *listed =
                (history ? copies->RelHist : copies->RelCopia)->data().pipeline(QStringLiteral("EMPENHOS"));
            ASSERT_NE(listed, nullptr);
            QStringList commitments;
            for (const QVariantMap &row : listed->rows)
                commitments << QStringLiteral("%1/%2 %3")
                                   .arg(row["EMPENHO"].toInt())
                                   .arg(row["PARCELA"].toInt())
                                   .arg(row["VALOR"].toDouble(), 0, 'f', 2);
            EXPECT_EQ(commitments, c.commitments);
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
            screen.reset();
        }
    }
}

TEST_F(CopyCommandsTest, PrinterTestOnlyOnPertoChek)
{
    TImpCheque &s = openWithOrder("ckBematech");
    // ckBematech has no printer test, so only the message is expected and nothing reaches the
    // transcript.
    QTest::mouseClick(s.BitTeste, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Teste Não Disponivel para Impressora Selecionada.!"});
    EXPECT_TRUE(transcript().isEmpty());

    choosePrinter("RBPerto_Chek");
    s.optPertoCOM->setChecked(true);
    // On RBPerto_Chek with the COM option, the port is asked through the prompt. The scripted
    // answer COM2 is expected to open that port and then send "V", both calls returning 1.
    prompt.answerInput(QStringLiteral("COM2"));
    QTest::mouseClick(s.BitTeste, Qt::LeftButton);
    EXPECT_EQ(transcript().value(0), R"(IniComm("COM2:4800,N,8,1") = 1)");
    EXPECT_EQ(transcript().value(1), R"(EnvComm("V") = 1)");
}

TEST_F(CopyCommandsTest, DesignStartWritesTheCopyTestFileAndPrintsNothing)
{
    for (const char *printer : {"ckBematech", "ckMatricial", "CkChronos"}) {
        SCOPED_TRACE(printer);
        const QString file = QDir(installation.programFolder()).filePath(QStringLiteral("TesteChequeCopia.txt"));
        // The file is removed first, so its existence afterwards shows this pass wrote it.
        QFile::remove(file);
        // With the design argument, the copy command is expected to write the test file for each
        // printer while showing no message, writing no transcript and delivering no page.
        openWithOrder(printer, {QStringLiteral("design")});
        copies->ImprimirnaImpressoraSelecionada1->trigger();
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_TRUE(prompt.texts().isEmpty());
        EXPECT_TRUE(transcript().isEmpty());
        EXPECT_TRUE(matrix.delivered.isEmpty());
        screen.reset();
    }
}

TEST_F(CopyCommandsTest, LayoutItemsShowTheLastPrintedChequeInTheManager)
{
    TImpCheque &s = openWithOrder("ckLaser");
    // The cheque is printed first on ckLaser. The layout command then opens TFRelatorio, which the
    // handler rejects, and RelatorioAvulso's Cheque pipeline is expected to hold the one cheque
    // just printed, 850002.
    pressPrint(s);
    whenDialog<TFRelatorio>([](TFRelatorio &manager) { manager.reject(); });
    copies->AlteraroLayoutdaImpressodoCheque1->trigger();
    EXPECT_TRUE(dialogSeen);
    const DataPipeline *cheque = copies->RelatorioAvulso->data().pipeline(QStringLiteral("Cheque"));
    ASSERT_NE(cheque, nullptr);
    ASSERT_EQ(cheque->rows.size(), 1);
    EXPECT_EQ(cheque->rows.first()["pCHEQUE"].toString(), "850002");
}

} // namespace
} // namespace kivo::test
