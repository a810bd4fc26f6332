// The print command through the issuing screen on the embedded engine: a grouped run of
// 1 000 marked payment-order cheques through the queue to the matrix report written as PDF
// (goal: under 5 s), and one cheque from the print button to its recorded row (goal: under
// 100 ms). The grouped run is measured with the cheques already in the register (each still
// looked up), new to it (all recorded in one transaction), and with an entity that records
// nothing (the printing alone). Floors beside them: the run's own pages drawn straight on a
// PDF writer, and the one cheque's row alone committed. The preview is measured as the typing
// redraws it.
#include "main/IssuingStation.h"
#include "main/TextsStraightToPdf.h"

#include "ChequePreviewModel.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"
#include "report/MemoryReportSink.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <benchmark/benchmark.h>

namespace {

using namespace kivo;
using namespace kivo::bench;

void BM_GroupedRunToPdf(benchmark::State &state)
{
    Station &s = station();
    // 0: the cheques are in the register already; 1: all new; 2: the entity records nothing.
    const bool newCheques = state.range(0) == 1;
    const bool reprints = state.range(0) == 0;
    prepareGroupedRun(s, state.range(0) != 2);
    if (reprints) {
        s.clearRegister();
        s.command->run(); // fills the register with the run's cheques
    }
    timeGroupedRuns(state, s, [&] {
        if (newCheques)
            s.clearRegister();
        if (reprints)
            s.prompt.answer(Yes); // the clerk reprints the cheques the register holds
    });
    state.counters["rows"] = s.screen->cdsOrdPag.rowCount();
    s.queue->RzBitBtn1Click();
}
BENCHMARK(BM_GroupedRunToPdf)->ArgName("register")->Arg(0)->Arg(1)->Arg(2)->Iterations(2)->Unit(benchmark::kMillisecond);

// The floor of the printing alone: the pages of that run (its own texts, fonts and places, as
// it laid them out) drawn straight on a PDF writer.
void BM_GroupedRunPagesStraightToPdf(benchmark::State &state)
{
    Station &s = station();
    prepareGroupedRun(s, false);
    MemoryReportSink pagesOfTheRun;
    s.context.reportSink = &pagesOfTheRun;
    s.command->run();
    s.context.reportSink = &s.sink;
    s.queue->RzBitBtn1Click();
    const ReportDocument run = pagesOfTheRun.last();
    for (auto _ : state)
        drawTextsStraightToPdf(run, s.work.filePath(QStringLiteral("floor.pdf")));
    state.counters["pages"] = double(run.pages.size());
}
BENCHMARK(BM_GroupedRunPagesStraightToPdf)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_OneChequeFromTheButtonToTheRegister(benchmark::State &state)
{
    Station &s = station();
    s.dm.execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_SALVA = 'S'"));
    s.screen->ckMenno->setChecked(true);
    QCoreApplication::processEvents(); // the screen follows focus moves once it is set up
    s.screen->ordemcheck->click();
    s.screen->edOrdem->setText(QStringLiteral("10001"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason); // the clerk leaves the order field
    QCoreApplication::sendEvent(s.screen->edOrdem, &leave);
    s.screen->edBanco->setText(QStringLiteral("001"));
    s.screen->edAgencia->setText(QStringLiteral("0123-4"));
    for (auto _ : state) {
        state.PauseTiming();
        s.clearRegister();
        state.ResumeTiming();
        s.command->run();
    }
    state.counters["recorded"] = s.dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE NUMERO > 3")).toInt();
}
BENCHMARK(BM_OneChequeFromTheButtonToTheRegister)->Unit(benchmark::kMillisecond);

// The floor of the one cheque: its row alone inserted and committed in the register, what the
// recording cannot do without (the database writes through to the disk at every commit).
void BM_OneChequeRowStraightToTheRegister(benchmark::State &state)
{
    Station &s = station();
    for (auto _ : state) {
        state.PauseTiming();
        s.clearRegister();
        state.ResumeTiming();
        fb::Transaction transaction = s.dm.Conexao().begin();
        fb::execute(transaction,
                    QStringLiteral("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, "
                                   "FAVORECIDO, EMPRESA, DATA) VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', "
                                   "'4444-4', '900000', 100.00, 'FOLHA', 1, DATE '2024-05-01')"));
        transaction.commit();
    }
}
BENCHMARK(BM_OneChequeRowStraightToTheRegister)->Unit(benchmark::kMillisecond);

// The preview beside the fields is built again on every key typed: the cheque's page laid out,
// and for the page printers the room of the amount in words measured on a second page.
void BM_PreviewOnEveryKey(benchmark::State &state)
{
    ChequeData data;
    data.bankCode = QStringLiteral("001");
    data.amountText = QStringLiteral("1.777.777,77"); // words that need the longer lines
    data.payee = QStringLiteral("CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA - CISVR");
    data.city = QStringLiteral("SAO JOAQUIM DO IRAPEMA");
    data.dateText = QStringLiteral("15/03/2024");
    PrinterOptions options;
    // 0: a device lays its words out itself; 1: the page printer; 2: the adjusted matrix report.
    options.printerKind = state.range(0) == 0 ? PrinterKind::Menno
                          : state.range(0) == 1 ? PrinterKind::Laser
                                                : PrinterKind::Matricial;
    options.cheqLayout = state.range(0) == 2;
    ChequeLayout layout;
    layout.top = {4, 10, 23, 30, 30, 30, 30};
    layout.left = {141, 35, 16, 90, 112, 129, 165};
    for (auto _ : state)
        benchmark::DoNotOptimize(ChequePreviewModel::build(data, options, layout));
}
BENCHMARK(BM_PreviewOnEveryKey)->ArgName("printer")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
