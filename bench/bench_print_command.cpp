// The print command through the issuing screen on the embedded engine: a grouped run of
// 1 000 marked payment-order cheques through the queue to the matrix report written as PDF
// (goal: under 5 s), and one cheque from the print button to its recorded row (goal: under
// 100 ms). The grouped run is measured with the cheques already in the register (each still
// looked up), new to it (all recorded in one transaction), and with an entity that records
// nothing (the printing alone).
#include "main/IssuingStation.h"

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

} // namespace
