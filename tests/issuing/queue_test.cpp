/*
 * Drives the queue of payment-order cheques on the cheque-printing screen from search to print.
 * The Queue fixture seeds account 4444-4 with four orders; openQueue reaches the queue with the
 * matrix printer and layout chosen, search fills the filters and presses the search button, and
 * printMarked queues answers to the run's questions before pressing print. Each test judges a run
 * by the grid rows and their marks, the PDF files produced, the printed-cheque register rows, the
 * stamps on order lines and the messages shown. ReportSinkDoingFirst lets a test change the
 * database just before the preview receives a run's document.
 */
#include "PrintFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace kivo::test {
namespace {

// A preview before which something else happens first (another station at work).
class ReportSinkDoingFirst final : public ReportSink {
public:
    // Only a reference to the preview is kept, so the wrapped sink must outlive this object; in
    // the test both live until its end.
    ReportSinkDoingFirst(ReportSink &preview, std::function<void()> first)
        : m_preview(preview), m_first(std::move(first))
    {
    }
    // The callback runs before the wrapped sink receives the document, so whatever it writes to
    // the database is in place before the run records what was printed.
    SentPages present(const ReportDocument &document) override
    {
        m_first();
        return m_preview.present(document);
    }

private:
    ReportSink &m_preview;
    std::function<void()> m_first;
};

// Account 4444-4 (bank 001) and the cheques of its order lines:
//   order 81 on 02/05/2024: two lines of cheque 870001, 100,00 and 50,00 (one row of 150,00)
//   order 82 on 03/05/2024: cheque 870002, 100,00 and -100,00 (sums to 0: not listed)
//   order 83 on 04/05/2024: lines 'DESCON', '0', empty and null (never listed)
//   order 84 on 05/05/2024: cheque 870003, 75,00
class Queue : public PrintFixture {
protected:
    Queue()
    {
        // The account row carries RECUR 'FOPAG', which the queue shows as the account's label, and
        // CONTAC '0004444-4', which reaches the cheque file as the full account.
        execute(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, NOME_COMPLETO, CONTAC, RECUR, BALCO, TIPO, "
                               "EMPRESA) VALUES ('4444-4', '001', '0123-4', 'FOLHA', '0004444-4', 'FOPAG', '111111', "
                               "'CM', 1)"));
        const struct {
            int order;
            const char *date;
            int creditor;
            QList<QPair<QVariant, double>> lines;
        } orders[] = {
            {801, "2024-05-02", 100, {{"870001", 100.00}, {"870001", 50.00}}},
            {802, "2024-05-03", 101, {{"870002", 100.00}, {"870002", -100.00}}},
            {803, "2024-05-04", 100, {{"DESCON", 10.00}, {"0", 10.00}, {"", 10.00}, {QVariant(), 10.00}}},
            {804, "2024-05-05", 101, {{"870003", 75.00}}},
        };
        for (const auto &o : orders) {
            // ORDPGSEQ is the order's number minus 720, so row 801 becomes order 81, the number
            // that the order filters and the messages use.
            execute(QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, CODIF, VALOR, DESCO, ANULA, PRODU) "
                                   "VALUES (?, ?, ?, ?, 0, 0, 0, 'Folha')"),
                    {o.order, o.order - 720, QDate::fromString(QLatin1String(o.date), Qt::ISODate), o.creditor});
            // Line numbers restart at 1 for each order, and each line's DTLAN is midnight of its
            // order's date.
            int number = 1;
            for (const auto &[cheque, value] : o.lines)
                execute(QStringLiteral("INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, DTLAN, VALOR, COMP) "
                                       "VALUES (?, ?, '4444-4', ?, ?, ?, 'N')"),
                        {o.order, number++, cheque, QDateTime(QDate::fromString(QLatin1String(o.date), Qt::ISODate), {}),
                         value});
        }
    }

    // Order 85 (805) on 06/05/2024: cheque 870004, 20,00; the register already holds another
    // cheque 870004 of the account (row 900: 3.400,00 to another payee, deleted).
    void addOrder805()
    {
        execute(QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, CODIF, VALOR, DESCO, ANULA, PRODU) "
                               "VALUES (805, 85, DATE '2024-05-06', 100, 0, 0, 0, 'Folha')"));
        execute(QStringLiteral("INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, VALOR) "
                               "VALUES (805, 1, '4444-4', '870004', 20.00)"));
        // EXCLUIDO 'S' leaves this register row deleted; a reprint of 870004 is expected to clear
        // it, and a refused reprint to leave it as it is.
        execute(QStringLiteral("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, "
                               "DATA, EMPRESA, EXCLUIDO) VALUES (900, '001', '0123-4', '4444-4', '870004', 3400.00, "
                               "'OUTRO FAVORECIDO', DATE '2024-01-10', 1, 'S')"));
    }

    // Opens the queue from the payment-order group with the matrix report chosen.
    TImpCheque &openQueue()
    {
        TImpCheque &s = openWithCommands();
        // Order 502 is loaded on the screen behind the queue, so tests can check that a grouped
        // run never stamps it.
        loadOrder52(s);
        choosePrinter("ckMatricial");
        // The layout box must be on for grouped runs; clicking it again turns it off, which is how
        // one case gets the run refused.
        click(s.cheqLayout);
        click(s.ordemcheck);
        EXPECT_TRUE(s.btnOrdemMais->isVisible());
        // The extra button only shows once payment-order mode is chosen, which the preceding check
        // confirms.
        QTest::mouseClick(s.btnOrdemMais, Qt::LeftButton);
        settle();
        EXPECT_TRUE(s.grupoListaOrdem->isVisible());
        EXPECT_EQ(focusName(), "edContaFilter");
        return s;
    }

    // Dates and orders are written as 'from-to' and split at the dash, so '01/05/2024-31/05/2024'
    // fills both ends, an empty string clears both, and '-31/05/2024' leaves the start empty to
    // trigger its check.
    void search(const QString &account, const QString &dates = {}, const QString &orders = {})
    {
        queue->edContaFilter->setText(account);
        queue->dtPagINI->setText(dates.section(u'-', 0, 0));
        queue->dtPagFIM->setText(dates.section(u'-', 1, 1));
        queue->edOrdemINI->setText(orders.section(u'-', 0, 0));
        queue->edOrdemFIM->setText(orders.section(u'-', 1, 1));
        QTest::mouseClick(queue->btnPesqOrdem, Qt::LeftButton);
        settle();
    }

    // CHEQN, value as the grid shows it and mark of every queue row.
    QStringList rows() const
    {
        // Each row reads as CHEQN from column 1, the value from column 4 and S or N from the check
        // state in column 0, such as '870001 150,00 S'.
        QStringList out;
        const QAbstractItemModel *model = queue->wwDBGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 1).data().toString() + u' ' + model->index(row, 4).data().toString() + u' '
                    + (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'S' : u'N');
        return out;
    }

    // "&Imprime Cheque" of the queue, the questions it asks answered in turn.
    void printMarked(std::initializer_list<PromptButton> answers = {})
    {
        // Clearing first keeps earlier messages and unused answers out of this run.
        prompt.clear();
        for (PromptButton answer : answers)
            prompt.answer(answer);
        QTest::mouseClick(queue->btnLista, Qt::LeftButton);
        settle();
    }

    QStringList recordedCheques()
    {
        QStringList cheques;
        for (const auto &row : recorded())
            cheques << row[0].toString();
        return cheques;
    }

    // Presses "Cancelar" on the progress window shown; false when none is.
    static bool cancelProgress()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(window);
            if (dialog && dialog->isVisible()) {
                // The dialog's first push-button child is clicked as its cancel button; returning
                // true lets the caller stop looking.
                QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    void unmark(int row)
    {
        QAbstractItemModel *model = queue->wwDBGrid1->model();
        // The mark is changed through the model's check-state role rather than by a click on the
        // grid.
        model->setData(model->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
};

TEST_F(Queue, ListsOneRowPerChequeWithPositiveSumsAndRealNumbers)
{
    openQueue();
    search(QStringLiteral("4444-4"));
    EXPECT_EQ(rows(), (QStringList{"870001 150,00 S", "870003 75,00 S"}));
    EXPECT_EQ(queue->statusOP->text(), " Registos 2");
    // The label shows the account's RECUR value from the seeded account row.
    EXPECT_EQ(queue->lblConta->text(), "FOPAG");

    // Dates 02/05 to 04/05 cover orders 81 to 83, so only 870001 is left; orders 84 to 84 leave
    // only 870003; a January 2025 range finds nothing, and the record count then reads 0.
    const struct {
        const char *dates;
        const char *orders;
        QStringList expected;
    } filters[] = {
        {"02/05/2024-04/05/2024", "", {"870001 150,00 S"}},
        {"", "84-84", {"870003 75,00 S"}},
        {"01/05/2024-31/05/2024", "81-84", {"870001 150,00 S", "870003 75,00 S"}},
        {"01/01/2025-31/01/2025", "", {}},
    };
    for (const auto &f : filters) {
        search(QStringLiteral("4444-4"), QLatin1String(f.dates), QLatin1String(f.orders));
        EXPECT_EQ(rows(), f.expected) << f.dates << " " << f.orders;
    }
    EXPECT_EQ(queue->statusOP->text(), " Registos 0");
}

TEST_F(Queue, SearchChecksStopWithTheirMessageAndKeepTheRows)
{
    openQueue();
    search(QStringLiteral("4444-4"));
    const struct {
        const char *account;
        const char *dates;
        const char *orders;
        const char *message;
        const char *focus;
    } cases[] = {
        {"  ", "", "", "Selecionar uma Conta antes de Pesquisar as Ordens de Pagamento!", "edContaFilter"},
        {"4444-4", "-31/05/2024", "", "Data Inicial Incorreta, Corrija antes de Pesquisar as Ordens de Pagamento!",
         "dtPagINI"},
        {"4444-4", "01/05/2024-", "", "Data Final Incorreta, Corrija antes de Pesquisar as Ordens de Pagamento!",
         "dtPagFIM"},
        {"4444-4", "", "-84", "OP Inicial não pode ser vázio, Corrija antes de Pesquisar as Ordens de Pagamento!",
         "edOrdemINI"},
        {"4444-4", "", "81-", "OP Final não pode ser vázio, Corrija antes de Pesquisar as Ordens de Pagamento!",
         "edOrdemFIM"},
    };
    for (const auto &c : cases) {
        prompt.clear();
        search(QLatin1String(c.account), QLatin1String(c.dates), QLatin1String(c.orders));
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(rows().size(), 2);
    }
}

TEST_F(Queue, MarkingAllOrNoneAndTheEmptyQueue)
{
    openQueue();
    queue->MarcarTodos1->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{"Nenhum Registro Encontrado!"});
    search(QStringLiteral("4444-4"));
    queue->DesmarcarTodos1->trigger();
    EXPECT_EQ(rows(), (QStringList{"870001 150,00 N", "870003 75,00 N"}));
    queue->MarcarTodos1->trigger();
    EXPECT_EQ(rows(), (QStringList{"870001 150,00 S", "870003 75,00 S"}));
}

TEST_F(Queue, NothingMarkedPrintsNothing)
{
    openQueue();
    search(QStringLiteral("4444-4"));
    queue->DesmarcarTodos1->trigger();
    prompt.clear();
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Selecione ao menos um Item na lista de OP."});
    EXPECT_TRUE(pdfs.files().isEmpty());
    EXPECT_TRUE(recorded().empty());
}

TEST_F(Queue, GroupedRunPrintsEveryMarkedRowInQueueOrderAndRecordsTheNewOnes)
{
    // A third cheque whose number the register already holds for another payee: the clerk
    // is shown both and chooses to print it as a reprint.
    addOrder805();
    TImpCheque &s = openQueue();
    search(QStringLiteral("4444-4"));
    // Row 1 is 870003, so the run prints 870001 and 870004 and leaves 870003 unmarked.
    unmark(1);
    prompt.clear();
    // Yes answers the question about 870004, printing it again as a reprint.
    prompt.answer(Yes);
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    settle();

    ASSERT_FALSE(prompt.shown().isEmpty());
    const QString question = prompt.shown().first().message.text;
    EXPECT_TRUE(question.contains(QStringLiteral("Cheque 870004 (R$ 20,00, PEÇAS ÁGUIA LTDA) - na lista: R$ 3.400,00, "
                                                 "OUTRO FAVORECIDO, de 10/01/2024")))
        << question.toStdString();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(pdfs.files().first().endsWith(QStringLiteral("rel_print.pdf")));
    // One page per cheque in queue order: 150,00 on the first page and 20,00 on the second.
    EXPECT_EQ(readPdfInfo(pdfs.files().first()).pages, 2);
    const QList<PdfWord> words = pdfWords();
    EXPECT_NE(findWord(words, QStringLiteral("(150,00)"), 0), nullptr);
    EXPECT_NE(findWord(words, QStringLiteral("(20,00)"), 1), nullptr);

    // The cheque file holds one row per printed cheque; the payee is written without accents and
    // pDIA is the day of the order's payment date, 02 for order 81 and 06 for order 85.
    const QList<QVariantMap> file = ChequeDataFiles::readChequeFile(installation.programFolder()).rows;
    ASSERT_EQ(file.size(), 2);
    const QStringList expected[] = {
        {"870001", "(150,00)", "PECAS AGUIA LTDA", "REF. CHEQUE: 870001", "02"},
        {"870004", "(20,00)", "PECAS AGUIA LTDA", "REF. CHEQUE: 870004", "06"},
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ((QStringList{file[i]["pCHEQUE"].toString(), file[i]["pVALOR"].toString(),
                               file[i]["pFAVORECIDO"].toString(), file[i]["pREFERENCIA"].toString(),
                               file[i]["pDIA"].toString()}),
                  expected[i]);
        EXPECT_EQ(file[i]["pHISTORICO"].toString(), "REFERENTE A PAGAMENTO AGRUPADO DE ORDENS DE PAGAMENTO");
        EXPECT_EQ(file[i]["pCONTA_COMPLETA"].toString(), "0004444-4");
    }
    const auto registered = recorded();
    ASSERT_EQ(registered.size(), 2u); // the new one and the one already there (900), revived
    EXPECT_EQ(registered[0][0].toString(), "870001");
    EXPECT_EQ(registered[0][1].toString(), "MATRICIAL");
    EXPECT_EQ(registered[0][2].toDouble(), 150.0);
    EXPECT_EQ(registered[1][0].toString(), "870004");
    // The revived row keeps its own value of 3.400,00, not the 20,00 of the order line.
    EXPECT_EQ(registered[1][2].toDouble(), 3400.0);
    EXPECT_EQ(dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE NUMERO = 900 AND EXCLUIDO IS NULL"))
                  .toInt(),
              1);
    // Each row names and stamps its own order, not the order on the screen behind the queue.
    EXPECT_EQ(dm.queryValue(QStringLiteral("SELECT REF_TIPO || ':' || REF_CHAVE1 FROM CHEQUE_CONTROLE "
                                        "WHERE CHEQUE = '870001'"))
                  .toString(),
              "O:81");
    // Printed lines carry 15/03/2024 as their stamp, not their own order dates; a null QDateTime
    // means a line was left unstamped.
    const QDateTime today(QDate(2024, 3, 15), {});
    EXPECT_EQ(orderLine(801).value(1).toDateTime(), today);
    EXPECT_EQ(orderLine(805).value(1).toDateTime(), today);
    EXPECT_EQ(orderLine(804).value(1).toDateTime(), QDateTime()) << "unmarked";
    EXPECT_EQ(orderLine(502).value(1).toDateTime(), QDateTime()) << "the screen's order printed nothing";
    EXPECT_TRUE(prompt.texts().contains(QStringLiteral("Cheques salvos na lista com sucesso!")));
    EXPECT_EQ(s.edBanco->text(), "001");
    // Printing leaves the marks as they were.
    EXPECT_EQ(rows(), (QStringList{"870001 150,00 S", "870003 75,00 N", "870004 20,00 S"}));
}

TEST_F(Queue, RowsTheRegisterHoldsAreLeftOutOrStopTheRun)
{
    addOrder805();
    const struct {
        PromptButton answer;
        int pages;
        QStringList recordedCheques;
    } cases[] = {
        {No, 2, {"870001", "870003"}},
        {Cancel, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Cases share the database, so rows recorded by the previous case are deleted, keeping the
        // rows numbered up to 3 and the old row 900.
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3 AND NUMERO <> 900"));
        openQueue();
        search(QStringLiteral("4444-4"));
        const int before = int(pdfs.files().size());
        prompt.answer(c.answer);
        QTest::mouseClick(queue->btnLista, Qt::LeftButton);
        settle();
        // Only the growth in file count is checked, since an earlier case may already have left a
        // file.
        EXPECT_EQ(pdfs.files().size() - before, c.pages ? 1 : 0);
        if (c.pages)
            EXPECT_EQ(readPdfInfo(pdfs.files().last()).pages, c.pages);
        QStringList cheques;
        for (const auto &row : recorded())
            cheques << row[0].toString();
        cheques.removeAll(QStringLiteral("870004")); // row 900, there before
        EXPECT_EQ(cheques, c.recordedCheques);
    }
}

TEST_F(Queue, LeavingOutEveryRowTheRegisterHoldsPrintsNothing)
{
    for (const char *cheque : {"870001", "870003"})
        execute(QStringLiteral("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA) "
                               "VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', '4444-4', ?, 10.00, 1)"),
                {QString::fromLatin1(cheque)});
    const auto before = recorded().size();
    openQueue();
    search(QStringLiteral("4444-4"));
    prompt.clear();
    prompt.answer(No);
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    settle();
    EXPECT_TRUE(pdfs.files().isEmpty());
    EXPECT_EQ(recorded().size(), before);
    EXPECT_EQ(prompt.texts().last(), "Nenhum cheque a imprimir.");
}

// The clerk presses "Cancelar" on the real progress window as soon as it shows; the run asks
// whether to print the cheques prepared so far.
TEST_F(Queue, CancellingThePreparationAsksAndPrintsWhatWasPreparedAndTheNextRunTheRest)
{
    addOrder805();
    // Row 900 is removed so no register question is asked and the first prompt is the one about
    // the interrupted preparation.
    execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO = 900"));
    openQueue();
    search(QStringLiteral("4444-4"));
    print->progressDelayMs = 0;
    for (PromptButton answer : {No, Yes}) {
        SCOPED_TRACE(answer == Yes ? "Yes" : "No");
        // A zero-interval timer fires on each pass of the event loop while the run works, pressing
        // Cancelar on the first visible progress window and then stopping.
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&cancel] {
            if (cancelProgress())
                cancel.stop();
        });
        cancel.start(0);
        prompt.clear();
        prompt.answer(answer);
        QTest::mouseClick(queue->btnLista, Qt::LeftButton);
        settle();
        ASSERT_FALSE(prompt.shown().isEmpty());
        const PromptMessage &question = prompt.shown().first().message;
        EXPECT_TRUE(question.text.startsWith(QStringLiteral("Preparação interrompida: "))) << question.text.toStdString();
        EXPECT_TRUE(question.text.contains(QStringLiteral("Deseja imprimir os "))) << question.text.toStdString();
        EXPECT_EQ(question.defaultButton, No);
        // Answering No prints and records nothing and asks nothing more; the rows stay marked, so
        // the Yes pass starts again from all three.
        if (answer == No) {
            EXPECT_TRUE(pdfs.files().isEmpty());
            EXPECT_TRUE(recorded().empty());
            EXPECT_EQ(prompt.shown().size(), 1);
        }
    }
    // The No pass made no file, so file 0 is the Yes pass's; cancelling while preparing leaves at
    // least one but fewer than all three cheques, and each printed page is recorded.
    const int printed = readPdfInfo(pdfs.files().value(0)).pages;
    ASSERT_GE(printed, 1);
    ASSERT_LT(printed, 3);
    EXPECT_EQ(recorded().size(), size_t(printed));
    EXPECT_TRUE(prompt.texts().contains(QStringLiteral(
        "Impressão interrompida: %1 de 3 cheques foram impressos. Os demais continuam marcados na lista.")
                                            .arg(printed)));

    // A second press with no queued answers prints the rows still marked: if one page printed
    // before, two print now, and all three cheques end up recorded.
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    settle();
    EXPECT_EQ(readPdfInfo(pdfs.files().value(1)).pages, 3 - printed);
    EXPECT_EQ(recordedCheques(), (QStringList{"870001", "870003", "870004"}));
}

// A long run lays its pages out before the preview: the run's progress window shows during
// that stage too.
TEST_F(Queue, TheProgressWindowShowsWhileThePagesAreLaidOut)
{
    openQueue();
    search(QStringLiteral("4444-4"));
    print->progressDelayMs = 0;
    QStringList labels;
    QTimer watch;
    // Each pass of the event loop collects the labels of visible progress windows, so a label
    // shown only while the pages are laid out is still caught.
    QObject::connect(&watch, &QTimer::timeout, [&labels] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QProgressDialog *>(window); dialog && dialog->isVisible())
                labels << dialog->labelText();
    });
    watch.start(0);
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    settle();
    watch.stop();
    EXPECT_FALSE(labels.filter(QStringLiteral("Montando as páginas")).isEmpty()) << labels.join(u'|').toStdString();
    EXPECT_EQ(recordedCheques(), (QStringList{"870001", "870003"}));
}

TEST_F(Queue, AQueueShownEmptyPrintsNothingBehindIt)
{
    TImpCheque &s = openQueue();
    const std::function<void()> presses[] = {
        [this] { QTest::mouseClick(queue->btnLista, Qt::LeftButton); },
        [&s] { QTest::mouseClick(s.BitImpressao, Qt::LeftButton); },
    };
    for (const auto &searchFirst : {false, true}) {
        if (searchFirst)
            search(QStringLiteral("4444-4"), QStringLiteral("01/01/2025-31/01/2025")); // finds nothing
        for (const auto &press : presses) {
            prompt.clear();
            press();
            settle();
            EXPECT_EQ(prompt.texts(), QStringList{"Nenhum Registro Encontrado!"});
        }
    }
    EXPECT_TRUE(pdfs.files().isEmpty());
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(orderLine(502).value(1).isNull()) << "the cheque behind the queue printed";
}

// Orders 61 and 62 (fixture) are on different dates and creditors, so the queue lists them
// apart, both paid by cheque 860001: one leaf cannot be both. The run is refused before
// anything prints, naming the rows; with one of them unmarked it prints.
TEST_F(Queue, OneChequeNumberOnTwoMarkedRowsStopsTheRunNamingThem)
{
    openQueue();
    search(QStringLiteral("1234-5"), QStringLiteral("02/04/2024-03/04/2024"));
    ASSERT_EQ(rows().size(), 2);
    // No answers are queued because the run is refused before asking anything: exactly one
    // message, no file, no register row and order 61's line unstamped.
    printMarked();
    ASSERT_EQ(prompt.texts().size(), 1);
    const QString told = prompt.texts().first();
    EXPECT_TRUE(told.startsWith(QStringLiteral("O mesmo cheque está em mais de uma linha marcada da lista:\r\n"
                                               "Cheque 860001 (Banco 001, Agência 0123-4, Conta 1234-5): ")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Ordem de Pagamento 61 (R$ 300,00, PEÇAS ÁGUIA LTDA, 02/04/2024)")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Ordem de Pagamento 62 (R$ 200,00, JOSÉ DA CONCEIÇÃO, 03/04/2024)")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("Nenhum cheque foi impresso."))) << told.toStdString();
    EXPECT_TRUE(pdfs.files().isEmpty());
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(orderLine(601).value(1).isNull());

    // With row 1 unmarked the duplicate is gone, and the one remaining row prints on one page and
    // records 860001.
    unmark(1);
    printMarked();
    EXPECT_EQ(readPdfInfo(pdfs.files().value(0)).pages, 1);
    EXPECT_EQ(recordedCheques(), QStringList{"860001"});
    EXPECT_TRUE(prompt.texts().contains(QStringLiteral("Cheques salvos na lista com sucesso!")));
}

// While the preview is open, another station records cheque 870003 of the run: the run
// records the rest, names that cheque and does not speak of success.
TEST_F(Queue, AChequeAnotherStationRecordedMeanwhileIsTold)
{
    ReportSinkDoingFirst meanwhile(pdfs, [this] {
        execute(QStringLiteral("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, "
                               "EMPRESA) VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', '4444-4', '870003', 75.00, "
                               "'OUTRA ESTACAO', 1)"));
    });
    // The sink is replaced before the queue opens, so the run's preview goes through the wrapper
    // and the other station's insert happens during the run.
    context.reportSink = &meanwhile;
    openQueue();
    search(QStringLiteral("4444-4"));
    printMarked();
    EXPECT_EQ(recordedCheques(), (QStringList{"870003", "870001"})); // the other station's first
    ASSERT_FALSE(prompt.texts().isEmpty());
    const QString told = prompt.texts().last();
    // Because one cheque could not be recorded, the closing message must not speak of success and
    // must name that cheque with its bank, agency and account.
    EXPECT_FALSE(told.contains(QStringLiteral("sucesso"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Já gravados por outra estação, não gravados de novo: Nº 870003 (Banco 001, "
                                             "Agência 0123-4, Conta 4444-4).")))
        << told.toStdString();
}

// The reprinted cheque 870004 (row 900, deleted) is made live again in the run's transaction;
// when the database refuses, the run's closing message names it and the new cheques are kept.
TEST_F(Queue, AReprintTheDatabaseWillNotReviveIsNamedWithTheRun)
{
    addOrder805();
    // The trigger raises the exception on any update that would make 870004 live again, so
    // reviving row 900 fails while the run's new rows can still be written.
    execute(QStringLiteral("CREATE EXCEPTION E_REATIVACAO 'REATIVACAO RECUSADA'"));
    execute(QStringLiteral("CREATE TRIGGER T_REATIVACAO FOR CHEQUE_CONTROLE BEFORE UPDATE AS BEGIN "
                           "IF (NEW.CHEQUE = '870004' AND NEW.EXCLUIDO IS NULL) THEN EXCEPTION E_REATIVACAO; END"));
    openQueue();
    search(QStringLiteral("4444-4"));
    printMarked({Yes}); // print 870004 again
    // All three cheques print, row 900 stays deleted, and the message counts three printed and two
    // recorded.
    EXPECT_EQ(readPdfInfo(pdfs.files().value(0)).pages, 3);
    EXPECT_EQ(dm.queryValue(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 900")).toString(), "S");
    EXPECT_EQ(recordedCheques(), (QStringList{"870001", "870003", "870004"})); // row 900 was there before
    const QString told = prompt.texts().last();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Cheques impressos: 3. Gravados agora na lista de cheques impressos: 2.")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Reimpressos, mas o banco de dados recusou reativá-los na lista (")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("): Nº 870004 (Banco 001, Agência 0123-4, Conta 4444-4).")))
        << told.toStdString();
}

// What the print job sent is what the run recorded and stamped: the pages of the range chosen
// in the print dialog ("Páginas de 2 a 2"), the pages drawn before a "Cancelar" the printer
// could not take back, or nothing when it took the job back. The rest stays marked.
TEST_F(Queue, OnlyThePagesThePrinterReceivedAreRecordedAndStamped)
{
    const struct {
        const char *name;
        SentPages sent;
        QStringList recorded;
        QStringList marks;
        const char *told;
    } cases[] = {
        {"PageRange", {{1}, false}, {"870003"}, {"870001 150,00 S", "870003 75,00 N"},
         "Impressão parcial: 1 de 2 cheques foram impressos (as páginas escolhidas na impressão). Os demais continuam "
         "marcados na lista."},
        {"CancelledAfterThePrinterTookAPage", {{0}, true}, {"870001"}, {"870001 150,00 N", "870003 75,00 S"},
         "Impressão interrompida: 1 de 2 cheques foram impressos. Os demais continuam marcados na lista."},
        {"CancelledAndTakenBack", {{}, true}, {}, {"870001 150,00 S", "870003 75,00 S"},
         "Impressão cancelada: nenhum cheque foi impresso nem gravado."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a register without the previous case's rows and from order lines
        // of 4444-4 with no print stamp, since cases share the database.
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = NULL WHERE CONTA = '4444-4'"));
        // SentPages gives the pages the printer received by index, 0 for 870001 and 1 for 870003,
        // and whether the job was cancelled; a received page's row is recorded, stamped and
        // unmarked while the others stay marked.
        pdfs.sentPages = c.sent;
        openQueue();
        search(QStringLiteral("4444-4"));
        printMarked();
        EXPECT_EQ(recordedCheques(), c.recorded);
        // A line's stamp is set exactly when its cheque is recorded.
        EXPECT_EQ(orderLine(801).value(1).isNull(), !c.recorded.contains(QStringLiteral("870001")));
        EXPECT_EQ(orderLine(804).value(1).isNull(), !c.recorded.contains(QStringLiteral("870003")));
        EXPECT_EQ(rows(), c.marks);
        EXPECT_EQ(prompt.texts().last(), QString::fromUtf8(c.told));
    }
}

// The cut-text question of a run names each cheque whose payee would print cut.
TEST_F(Queue, TheCutTextQuestionNamesTheChequesItConcerns)
{
    // The payee starts 40 mm before the page's edge with the city just before it on its line.
    execute(QStringLiteral("UPDATE LAYOUT_CHEQUE SET LEFT3 = 150, TOP4 = 23, LEFT4 = 100 WHERE BANCO = '001'"));
    execute(QStringLiteral("UPDATE DESFOR SET NOME = 'CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA LITORAL' "
                           "WHERE CODIF = 100"));
    openQueue();
    search(QStringLiteral("4444-4"));
    // No answers the cut-text question, so nothing prints or is recorded; the question names only
    // cheque 870001, whose payee was lengthened, and defaults to No.
    printMarked({No});
    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &question = prompt.shown().first().message;
    EXPECT_EQ(question.defaultButton, No);
    EXPECT_EQ(question.text, QStringLiteral("Não cabe no cheque, nem no menor tamanho de letra legível, e será impresso "
                                            "cortado:\r\ncheque 870001 da Ordem de Pagamento 81: Favorecido\r\n"
                                            "Deseja imprimir os cheques assim mesmo?"));
    EXPECT_TRUE(pdfs.files().isEmpty());
    EXPECT_TRUE(recorded().empty());
}

TEST_F(Queue, APreviewClosedWithoutPrintingChangesNothing)
{
    openQueue();
    search(QStringLiteral("4444-4"));
    // The preview reports the job cancelled: the PDF exists because the preview was shown, but
    // nothing is recorded or stamped, no message appears and both marks stay.
    pdfs.answer = JobResult::Cancelled;
    printMarked();
    EXPECT_EQ(pdfs.files().size(), 1); // shown, not printed
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(orderLine(801).value(1).toDateTime(), QDateTime());
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(rows(), (QStringList{"870001 150,00 S", "870003 75,00 S"}));
}

TEST_F(Queue, AGroupThatCannotPrintPrintsAndRecordsNothing)
{
    // A row without a payment date, a row whose amount has no words or words too long for the
    // layout, and a printer that does not print groups: each stops the whole run before
    // anything is printed.
    const struct {
        const char *name;
        std::function<void(TImpCheque &)> setUp;
        const char *message;
    } cases[] = {
        {"NoDate",
         [this](TImpCheque &) { execute(QStringLiteral("UPDATE ORDPAG SET DTPAG = NULL WHERE ORDPG = 804")); },
         "Não foi possível preparar o cheque 870003 da Ordem de Pagamento 84"},
        {"AmountWithoutWords",
         [this](TImpCheque &) {
             execute(QStringLiteral("UPDATE CHEQORD SET VALOR = 1000000000000 WHERE ORDPG = 804"));
         },
         "No cheque 870003 da Ordem de Pagamento 84:\r\nO valor do cheque (1.000.000.000.000,00) é maior"},
        // Words that the bank's layout cannot hold whole on its two lines, even at the
        // smallest legible size: refused, never printed short.
        {"WordsLongerThanTheLayoutsLines",
         [this](TImpCheque &) {
             // The cases share the database: this restores the date the NoDate case cleared, and
             // the value set next replaces the one from AmountWithoutWords.
             execute(QStringLiteral("UPDATE ORDPAG SET DTPAG = DATE '2024-05-05' WHERE ORDPG = 804"));
             execute(QStringLiteral("UPDATE LAYOUT_CHEQUE SET PAGEW = 120 WHERE BANCO = '001'"));
             execute(QStringLiteral("UPDATE CHEQORD SET VALOR = 777777777.77 WHERE ORDPG = 804"));
         },
         "No cheque 870003 da Ordem de Pagamento 84:\r\nO valor por extenso do cheque de R$ 777.777.777,77 não "
         "cabe inteiro nas duas linhas do cheque, nem no menor tamanho de letra legível"},
        {"TextModeMatrix", [](TImpCheque &s) { click(s.cheqLayout); },
         "Os cheques da lista de OP são impressos juntos somente"},
        {"PagePrinter", [this](TImpCheque &) { choosePrinter("ckLaser"); },
         "Os cheques da lista de OP são impressos juntos somente"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The set-up runs after the queue opens but before the search, so changed rows are what
        // the search lists and the printer or layout changes are what the run sees.
        TImpCheque &s = openQueue();
        c.setUp(s);
        search(QStringLiteral("4444-4"));
        ASSERT_TRUE(s.grupoListaOrdem->isVisible());
        printMarked();
        EXPECT_TRUE(pdfs.files().isEmpty());
        // Nothing reaches the LPT1 port either, so the run stopped before any output.
        EXPECT_TRUE(portBytes(QStringLiteral("LPT1")).isEmpty());
        EXPECT_TRUE(recorded().empty());
        EXPECT_EQ(orderLine(801).value(1).toDateTime(), QDateTime());
        ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join(u'|').toStdString();
        EXPECT_TRUE(prompt.texts().first().startsWith(QString::fromUtf8(c.message)))
            << prompt.texts().first().toStdString();
    }
}

TEST_F(Queue, MandatoryChequeDataIsEachRowsOwn)
{
    // CHEQUE_DADOS 'S' makes the agency mandatory, and the account of both rows has none, so the
    // run is refused naming the first row's cheque and order.
    execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_DADOS = 'S'"));
    execute(QStringLiteral("UPDATE DESCON SET AGENCIA = NULL WHERE CONTA = '4444-4'"));
    TImpCheque &s = openQueue();
    search(QStringLiteral("4444-4"));
    s.edConta->clear(); // the screen's own fields do not count in a grouped run
    printMarked();
    EXPECT_EQ(prompt.texts(),
              QStringList{"Informação da Agência é de Prenchimento Obrigátorio! conforme parâmetrizado!\r\n"
                          "Falta no cheque 870001 da Ordem de Pagamento 81.\r\nNenhum cheque foi impresso."});
    EXPECT_TRUE(pdfs.files().isEmpty());

    // With the agency restored and the queue searched again, pressing print with no questions
    // queued records both rows.
    execute(QStringLiteral("UPDATE DESCON SET AGENCIA = '0123-4' WHERE CONTA = '4444-4'"));
    search(QStringLiteral("4444-4"));
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    settle();
    EXPECT_EQ(recorded().size(), 2u);
}

TEST_F(Queue, ARowTheStationKeptUnrecordedIsAskedAboutAsTheRegistersOwn)
{
    // Cheque 870003 was printed on this station while the server was out of reach.
    openQueue();
    // The kept cheque is asked about like a register row; answering No leaves it out, so only
    // 870001 is recorded, and the station's journal still holds its one entry.
    keepPrinted(QStringLiteral("4444-4"), QStringLiteral("870003"), 75.0, QDate(2024, 5, 5));
    search(QStringLiteral("4444-4"));
    prompt.clear();
    prompt.answer(No);
    QTest::mouseClick(queue->btnLista, Qt::LeftButton);
    settle();
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().first().contains(QString::fromUtf8(
        "Cheque 870003 (R$ 75,00, JOSÉ DA CONCEIÇÃO) - na lista: R$ 75,00, JOSE DA CONCEICAO, de 05/05/2024, "
        "impresso nesta estação e ainda não gravado")))
        << prompt.texts().first().toStdString();
    QStringList cheques;
    for (const auto &row : recorded())
        cheques << row[0].toString();
    EXPECT_EQ(cheques, QStringList{"870001"});
    EXPECT_EQ(stationJournal().entries().size(), 1);
}

TEST_F(Queue, VoltarHidesTheQueueAndTheCommandIsBackToOneCheque)
{
    TImpCheque &s = openQueue();
    search(QStringLiteral("4444-4"));
    // RzBitBtn1 hides the queue; the screen's print command then prints its own order, whose
    // cheque 850002 is the only one recorded.
    QTest::mouseClick(queue->RzBitBtn1, Qt::LeftButton);
    EXPECT_FALSE(s.grupoListaOrdem->isVisible());
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][0].toString(), "850002");
}

} // namespace
} // namespace kivo::test
