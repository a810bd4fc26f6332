// The print command over a plain request and port, without the screen: what each printer
// kind's outcome does (recorded, stamped, told, closed), what each document gets written back,
// and the grouped run's checks. On the simulated device and the embedded database.
#include "PlainPrintScreen.h"
#include "PrintFixture.h"

#include "AfterPrint.h"
#include "SpoiledLeafQuestion.h"
#include "module/ProgramTermination.h"

namespace kivo::test {
namespace {

class PrintPath : public PrintFixture {
protected:
    PrintCommand command(PlainPrintScreen &screen)
    {
        PrintCommand print(screen, context, dm, &*reports);
        print.progressDelayMs = -1;
        return print;
    }

    // CHEQN and DTIMP of a line, "CHEQN dd/MM/yyyy" ("-" for null).
    QString line(int ordpg, int cheqord = 1)
    {
        const auto rows = dm.queryRows(QStringLiteral("SELECT CHEQN, DTIMP FROM CHEQORD WHERE ORDPG = ? AND CHEQORD = ?"),
                                       {ordpg, cheqord});
        if (rows.empty())
            return {};
        const QVariantList &row = rows.front();
        return QStringLiteral("%1 %2").arg(row[0].isNull() ? QStringLiteral("-") : row[0].toString(),
                                           row[1].isNull() ? QStringLiteral("-")
                                                           : row[1].toDate().toString(u"dd/MM/yyyy"));
    }
};

// --- every printer kind and what its outcome does -------------------------------------------

// Printed: recorded, the order line stamped with today, the focus on the next order. Not sent:
// nothing. A device failure: the clerk is asked whether the leaf was spoiled, naming the
// device's error; unanswered (No, the default) nothing is recorded or stamped. The Perto Chek's
// failed sends close the screen, its port not opened on the serial line ends the program.
TEST_F(PrintPath, EveryPrinterKindsOutcomeDecidesRecordStampAndScreen)
{
    enum Expect { NotSent, Printed, DeviceFailure };
    const struct {
        const char *name;
        PrinterKind kind;
        QHash<QString, QList<int>> results;
        Expect expect;
        const char *firstMessage; // the failure's own; nothing when none is told
        bool closes = false;
        std::function<void(PrintRequest &, FileReportSink &)> setUp = {};
    } cases[] = {
        {"ShalterPrinted", PrinterKind::Shalter, {}, Printed, nullptr},
        {"ShalterOffLine", PrinterKind::Shalter, {{"ecfChequeDPrint300", {4}}}, NotSent, nullptr},
        {"ShalterPrintFailed", PrinterKind::Shalter, {{"ecfChequeDPrint300", {1}}}, DeviceFailure, nullptr},
        {"BematechPrinted", PrinterKind::Bematech, {}, Printed, nullptr},
        {"BematechBankUnknown", PrinterKind::Bematech, {{"Bematech_DP_ImprimeCheque", {-3}}}, NotSent,
         "Banco não encontrado no arquivo de bancos. Verifique.[BEMATECH]"},
        {"BematechPrintFailed", PrinterKind::Bematech, {{"Bematech_DP_ImprimeCheque", {0}}}, DeviceFailure, nullptr},
        {"ElginPrinted", PrinterKind::Elgin, {}, Printed, nullptr},
        {"ElginPortNotOpened", PrinterKind::Elgin, {{"Imprecheq_Abre", {0}}}, NotSent, "Porta Serial Não Disponível ..."},
        {"ElginPrintFailed", PrinterKind::Elgin, {{"Imprecheq_ImprimeCheque", {0}}}, DeviceFailure,
         "Impressora Não Disponível ( impressão )"},
        {"SotomaqPrinted", PrinterKind::Sotomaq, {}, Printed, nullptr},
        {"SotomaqPortNotOpened", PrinterKind::Sotomaq, {{"PLUS_AbreEx", {0}}}, NotSent,
         "Erro ao abrir a porta. Verifique !"},
        {"SotomaqPrintFailed", PrinterKind::Sotomaq, {{"PLUS_ImprimeCheque", {0}}}, DeviceFailure,
         "Erro na Impressão do Cheque"},
        {"ChronosPrinted", PrinterKind::Chronos, {}, Printed, nullptr},
        {"ChronosPortNotOpened", PrinterKind::Chronos, {{"PLUS_AbreEx", {0}}, {"PLUS_UltimoErro", {1}}}, NotSent,
         "Porta de Comunicação não foi aberta pela função PLUS_Abre"},
        {"MennoPrinted", PrinterKind::Menno, {}, Printed, nullptr},
        {"PertoChekPrinted", PrinterKind::PertoChek, {}, Printed, nullptr},
        {"PertoChekFieldRefused", PrinterKind::PertoChek, {{"EnvComm", {1, 0}}}, NotSent,
         "Erro na transmissão do comando \"DATA\" !", true},
        {"PertoChekValueFailed", PrinterKind::PertoChek, {{"EnvComm", {1, 1, 1, 0}}}, DeviceFailure,
         "Erro na transmissão do comando \"VALOR\" !", true},
        {"MatrixTextPrinted", PrinterKind::Matricial, {}, Printed, nullptr},
        {"SlipPrinted", PrinterKind::Slip, {}, Printed, nullptr},
        {"MatrixReportPrinted", PrinterKind::Matricial, {}, Printed, nullptr,
         false, [](PrintRequest &r, FileReportSink &) { r.options.cheqLayout = true; }},
        {"MatrixReportPreviewClosed", PrinterKind::Matricial, {}, NotSent, nullptr, false,
         [](PrintRequest &r, FileReportSink &sink) {
             r.options.cheqLayout = true;
             sink.answer = JobResult::Cancelled;
         }},
        {"MatrixPersonalisedPrinted", PrinterKind::Matricial, {}, Printed, nullptr, false,
         [](PrintRequest &r, FileReportSink &) { r.options.chPer = true; }},
        {"LaserPrinted", PrinterKind::Laser, {}, Printed, nullptr},
        {"LaserPreviewClosed", PrinterKind::Laser, {}, NotSent, nullptr, false,
         [](PrintRequest &, FileReportSink &sink) { sink.answer = JobResult::Cancelled; }},
    };
    const QString saved = QStringLiteral("Cheque salvo na lista com sucesso!");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = NULL WHERE ORDPG = 502"));
        simulate(c.results);
        pdfs.answer = JobResult::Sent;
        prompt.clear();
        errors.clear();
        PlainPrintScreen screen;
        screen.held = order52Request(c.kind);
        if (c.setUp)
            c.setUp(screen.held, pdfs);
        command(screen).run();

        const bool recordedIt = c.expect == Printed;
        const auto rows = recorded();
        ASSERT_EQ(rows.size(), recordedIt ? 1u : 0u);
        if (recordedIt) {
            EXPECT_EQ(rows[0][0].toString(), "850002");
            EXPECT_EQ(rows[0][1].toString(), QString::fromUtf8(printerKindInfo(c.kind).storedText));
            EXPECT_EQ(rows[0][2].toDouble(), 1000.0);
        }
        EXPECT_EQ(line(502), c.expect == Printed ? "850002 15/03/2024" : "850002 -");
        EXPECT_EQ(screen.focus, c.expect == Printed ? QStringLiteral("edOrdem") : QString());
        EXPECT_EQ(screen.orderLineNumber, c.expect == Printed ? std::optional(QStringLiteral("850002")) : std::nullopt);
        EXPECT_EQ(screen.closed, c.closes);
        EXPECT_EQ(screen.bankName, "ATLÂNTICO");
        QStringList texts = prompt.texts();
        texts.removeAll(QStringLiteral("Coloque o Cheque na Posição Correta Antes de Continuar!"));
        if (c.firstMessage) {
            ASSERT_FALSE(texts.isEmpty());
            EXPECT_EQ(texts.first(), QString::fromUtf8(c.firstMessage));
        }
        EXPECT_EQ(texts.join(u'|').contains(saved), recordedIt) << texts.join(u'|').toStdString();
        EXPECT_EQ(texts.join(u'|').contains(QStringLiteral("A folha do cheque 850002 foi inutilizada?")),
                  c.expect == DeviceFailure)
            << texts.join(u'|').toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    }
}

// Sim to the leaf question after a device failure voids the leaf as spoiled in the printer,
// naming the device's error, and leaves no register row: the number is never offered again.
TEST_F(PrintPath, ALeafTheDeviceSpoiledIsVoidedNotRecorded)
{
    execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
    simulate({{"Imprecheq_ImprimeCheque", {0}}});
    prompt.clear();
    prompt.answer(Ok);  // the device's own message
    prompt.answer(Yes); // the leaf question
    PlainPrintScreen screen;
    screen.held = order52Request(PrinterKind::Elgin);
    command(screen).run();

    EXPECT_TRUE(recorded().empty());
    fb::Transaction t = dm.Conexao().begin();
    const auto voids = fb::queryRows(t, QStringLiteral("SELECT MOTIVO, NUMERO, DESCRICAO FROM CHEQUE_INUTILIZADO "
                                                       "WHERE BANCO = '001' AND CONTA = '1234-5' AND CHEQUE = '850002'"));
    t.commit();
    ASSERT_EQ(voids.size(), 1u) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(voids[0][0].toString(), "I");
    EXPECT_TRUE(voids[0][1].isNull());
    EXPECT_TRUE(voids[0][2].toString().contains(QStringLiteral("Impressora Não Disponível"))) << voids[0][2].toString().toStdString();
    EXPECT_FALSE(prompt.texts().join(u'|').contains(QStringLiteral("salvo na lista")));
}

// A database not yet upgraded to the ledger has nowhere to keep a spoiled leaf: a device
// failure is recorded as it always was, and the clerk is not asked.
TEST_F(PrintPath, WithoutTheLedgerADeviceFailureIsRecordedAsBefore)
{
    execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
    execute(QStringLiteral("DELETE FROM CHEQUE_ATUALIZACAO WHERE PASSO >= 6"));
    simulate({{"Imprecheq_ImprimeCheque", {0}}});
    prompt.clear();
    PlainPrintScreen screen;
    screen.held = order52Request(PrinterKind::Elgin);
    command(screen).run();

    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][0].toString(), "850002");
    const QString texts = prompt.texts().join(u'|');
    EXPECT_FALSE(texts.contains(QStringLiteral("foi inutilizada?"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Cheque salvo na lista com sucesso!"))) << texts.toStdString();
}

// The one table the three commands decide by.
TEST(AfterPrintTable, EachDeliveryStampsAndRecordsAsTheTableSays)
{
    const struct {
        PrintOutcome outcome;
        bool stamp;
        bool record;
        bool askAboutLeaf;
    } cases[] = {
        {PrintOutcome::notSent(), false, false, false},
        {PrintOutcome::notSent(Aftermath::CloseScreen), false, false, false},
        {PrintOutcome::printed(), true, true, false},
        {PrintOutcome::ofPrintCall(false), false, false, true},
        {PrintOutcome::ofPrintCall(false, Aftermath::CloseScreen), false, false, true},
    };
    for (const auto &c : cases) {
        const AfterPrint after = AfterPrint::of(c.outcome);
        EXPECT_EQ(after.stampDocument, c.stamp);
        EXPECT_EQ(after.record, c.record);
        EXPECT_EQ(after.askAboutLeaf, c.askAboutLeaf);
        EXPECT_EQ(after.aftermath, c.outcome.aftermath);
    }
    EXPECT_EQ(AfterPrint::outcomeOf(SentPages{}), PrintOutcome::notSent());
    SentPages one;
    one.pages = {0};
    EXPECT_EQ(AfterPrint::outcomeOf(one), PrintOutcome::printed());

    PlainPrintScreen screen;
    AfterPrint{false, false, false, Aftermath::CloseScreen}.finish(screen);
    EXPECT_TRUE(screen.closed);
    EXPECT_THROW(AfterPrint({false, false, false, Aftermath::EndProgram}).finish(screen), ProgramTermination);
}

// --- the amount and date read once ------------------------------------------------------------

// An amount typed without its separators (the key pressed before the field was left) reaches
// the devices' copies formatted as the register keeps it, not as typed. A Perto Chek whose
// serial port does not open ends the program after a copy too.
TEST_F(PrintPath, CopiesPrintTheAmountReadOnceAndCloseAsTheOutcomeSays)
{
    const struct {
        const char *name;
        PrinterKind kind;
        QHash<QString, QList<int>> results;
        const char *printed; // in what the device or the matrix page received
        bool endsProgram;
    } cases[] = {
        {"MatrixCopy", PrinterKind::Matricial, {}, "Valor:R$ 1.000,00", false},
        {"BematechCopy", PrinterKind::Bematech, {}, "1.000,00", false},
        {"PertoChekPortNotOpened", PrinterKind::PertoChek, {{"IniComm", {0}}}, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        simulate(c.results);
        matrix.delivered.clear();
        prompt.clear();
        PlainPrintScreen screen;
        screen.held = order52Request(c.kind);
        screen.held.cheque.amountText = QStringLiteral("1000");
        QPushButton copy, endorse, layout, test;
        CopyCommands copies(screen, {&copy, &endorse, &layout, &test}, context, dm, nullptr);
        bool ended = false;
        try {
            copies.ImprimirnaImpressoraSelecionada1Click();
        } catch (const ProgramTermination &) {
            ended = true;
        }
        EXPECT_EQ(ended, c.endsProgram);
        QString received = transcript().join(u'\n');
        for (const auto &page : matrix.delivered)
            received += page.page.lines().join(u'\n');
        EXPECT_TRUE(received.contains(QString::fromUtf8(c.printed))) << received.toStdString();
        EXPECT_FALSE(received.contains(QStringLiteral(" 1000\n"))) << received.toStdString();
        EXPECT_TRUE(recorded().empty());
    }
}

// --- what each document gets written back --------------------------------------------------

// The loaded line takes the printed number: the same number dates it today; another asks and
// Yes renumbers it dated with the cheque's date, No leaves it. A document that is no order
// line, or an order whose line is not loaded, writes nothing back.
TEST_F(PrintPath, EachDocumentKindWritesBackItsOwnLine)
{
    const struct {
        const char *name;
        std::function<void(PrintRequest &)> setUp;
        PromptButton renumber; // the answer to the renumbering question, when it is asked
        const char *line502;
        std::optional<QString> orderLineNumber;
        const char *focus;
    } cases[] = {
        {"SameNumber", {}, NoButton, "850002 15/03/2024", QStringLiteral("850002"), "edOrdem"},
        {"OtherNumberRenumbered",
         [](PrintRequest &r) { r.cheque.chequeNumber = r.cheque.orderChequeNumber = QStringLiteral("850020"); }, Yes,
         "850020 20/03/2024", QStringLiteral("850020"), "edOrdem"},
        {"OtherNumberKept",
         [](PrintRequest &r) { r.cheque.chequeNumber = r.cheque.orderChequeNumber = QStringLiteral("850011"); }, No,
         "850002 -", std::nullopt, "edOrdem"},
        {"OrderLineNotLoaded", [](PrintRequest &r) { r.document.orderLine.reset(); }, NoButton, "850002 -",
         std::nullopt, "edOrdem"},
        {"Commitment",
         [](PrintRequest &r) {
             r.cheque.sourceKind = SourceKind::Commitment;
             r.cheque.commitmentNumber = QStringLiteral("10");
             r.document = {SourceKind::Commitment, std::nullopt, false, std::nullopt};
         },
         NoButton, "850002 -", std::nullopt, "edEmpenho"},
        {"RevenueRefund",
         [](PrintRequest &r) {
             r.cheque.sourceKind = SourceKind::RevenueRefund;
             r.document = {SourceKind::RevenueRefund, std::nullopt, false, std::nullopt};
         },
         NoButton, "850002 -", std::nullopt, "edReceita"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        execute(QStringLiteral("UPDATE CHEQORD SET CHEQN = '850002', DTIMP = NULL WHERE ORDPG = 502"));
        simulate();
        prompt.clear();
        PlainPrintScreen screen;
        screen.held = order52Request(PrinterKind::Menno);
        if (c.setUp)
            c.setUp(screen.held);
        if (c.renumber != NoButton)
            prompt.answer(c.renumber);
        command(screen).run();
        EXPECT_EQ(line(502), c.line502);
        EXPECT_EQ(screen.orderLineNumber, c.orderLineNumber);
        EXPECT_EQ(screen.focus, c.focus);
        EXPECT_EQ(recorded().size(), 1u);
    }
}

// --- the grouped run's checks ------------------------------------------------------------------

// Orders 2010 and 2011 of the order-lines fixture, marked in a queue of three rows.
QueueRow queueRow(int position, const QString &number, const QString &order, double amount)
{
    QueueRow row;
    row.position = position;
    row.cheque.chequeNumber = number;
    row.cheque.paymentDate = QDate(2024, 4, 18);
    row.cheque.payee = QStringLiteral("MARIA DAS DORES");
    row.cheque.amount = Money::fromCents(qint64(amount * 100));
    row.cheque.bankCode = QStringLiteral("001");
    row.cheque.agency = QStringLiteral("0123-4");
    row.cheque.account = QStringLiteral("1234-5");
    row.cheque.paymentOrder = order;
    row.lines = {OrderLineKey{order.toLongLong(), 1}};
    return row;
}

TEST_F(PrintPath, TheGroupedRunChecksBeforeItPrintsAndStampsWhatPrinted)
{
    const struct {
        const char *name;
        std::function<void(PrintRequest &, FileReportSink &)> setUp;
        const char *message; // the first one told; nothing when the run prints without one
        int printedRows;
        QList<int> unmarked;
    } cases[] = {
        {"Printed", {}, nullptr, 2, {}},
        {"NotOnTheAdjustedReport", [](PrintRequest &r, FileReportSink &) { r.options.cheqLayout = false; },
         "Os cheques da lista de OP são impressos juntos somente", 0, {}},
        {"AgencyMissingWhereMandatory",
         [](PrintRequest &r, FileReportSink &) {
             r.chequeDataSetting = QStringLiteral("S");
             r.queue.marked[1].cheque.agency.clear();
         },
         "Falta no cheque 880011 da Ordem de Pagamento 2011", 0, {}},
        {"OneNumberOnTwoRows",
         [](PrintRequest &r, FileReportSink &) { r.queue.marked[1].cheque.chequeNumber = QStringLiteral("880010"); },
         "O mesmo cheque está em mais de uma linha marcada", 0, {}},
        {"OnlyTheFirstPageSent",
         [](PrintRequest &, FileReportSink &sink) {
             sink.answer = JobResult::Sent;
             sink.sentPages = SentPages{{0}};
         },
         "Impressão parcial: 1 de 2 cheques foram impressos", 1, {0}},
        {"PreviewClosed", [](PrintRequest &, FileReportSink &sink) { sink.answer = JobResult::Cancelled; }, nullptr, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = NULL WHERE ORDPG IN (2010, 2011, 2012)"));
        pdfs.answer = JobResult::Sent;
        pdfs.sentPages.reset();
        prompt.clear();
        PlainPrintScreen screen;
        PrintRequest &request = screen.held;
        request = order52Request(PrinterKind::Matricial);
        request.options.cheqLayout = true;
        request.queue = {true, true, QStringLiteral("001"),
                         {queueRow(0, QStringLiteral("880010"), QStringLiteral("2010"), 480),
                          queueRow(2, QStringLiteral("880011"), QStringLiteral("2011"), 90)}};
        if (c.setUp)
            c.setUp(request, pdfs);
        command(screen).run();

        const QString texts = prompt.texts().join(u'|');
        if (c.message)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.message))) << texts.toStdString();
        else
            EXPECT_FALSE(texts.contains(QStringLiteral("Nenhum cheque"))) << texts.toStdString();
        EXPECT_EQ(int(recorded().size()), c.printedRows);
        EXPECT_EQ(line(2010), c.printedRows > 0 ? "880010 15/03/2024" : "880010 -");
        EXPECT_EQ(line(2011), c.printedRows > 1 ? "880011 15/03/2024" : "880011 -");
        EXPECT_EQ(line(2012), "880012 -") << "not marked";
        EXPECT_EQ(screen.unmarked, c.unmarked);
    }
}

// While the queue is shown it prints, never the cheque behind it; with no mark, nothing.
TEST_F(PrintPath, AShownQueueWithoutRowsOrMarksPrintsNothing)
{
    const struct {
        QueueRequest queue;
        const char *message;
    } cases[] = {
        {{true, false, {}, {}}, "Nenhum Registro Encontrado!"},
        {{true, true, QStringLiteral("001"), {}}, "Selecione ao menos um Item na lista de OP."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        prompt.clear();
        PlainPrintScreen screen;
        screen.held = order52Request(PrinterKind::Menno);
        screen.held.queue = c.queue;
        command(screen).run();
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(recorded().empty());
        EXPECT_TRUE(transcript().isEmpty());
        EXPECT_TRUE(portBytes(QStringLiteral("COM1")).isEmpty());
    }
}

} // namespace
} // namespace kivo::test
