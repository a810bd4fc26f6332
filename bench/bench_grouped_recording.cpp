// The recording's share of a grouped run: 1 000 new payment-order cheques through the queue to
// the matrix report written as PDF, side by side in one run with the entity recording them and
// not recording them (goal: the recording adds at most half to the run without it), and the
// grouped recording of 1 000 cheques alone (one transaction, a savepoint per row).
#include "main/IssuingStation.h"
#include "register/ChequeRegister.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kivo;
using namespace kivo::bench;

void BM_GroupedRun(benchmark::State &state)
{
    Station &s = station();
    const bool records = state.range(0) == 1;
    prepareGroupedRun(s, records);
    timeGroupedRuns(state, s, [&s] { s.clearRegister(); });
    state.counters["recorded"] = s.dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE NUMERO > 3")).toInt();
    s.queue->RzBitBtn1Click();
}
// Alternating, so that a machine busier in one half of the run burdens both sides.
BENCHMARK(BM_GroupedRun)->ArgName("records")->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_GroupedRecordingAlone(benchmark::State &state)
{
    Station &s = station();
    s.dm.execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_SALVA = 'S'"));
    QList<RegisterEntry> entries;
    for (int i = 0; i < queueRows; ++i) {
        const QueueCheque row{QString::number(900000 + i), QDate(2024, 5, 1), QStringLiteral("FOLHA"),
                              Money::parse(QStringLiteral("100,00")), QStringLiteral("001"), QStringLiteral("0123-4"),
                              QStringLiteral("4444-4"), QStringLiteral("0004444-4")};
        entries.append(RegisterEntry::forQueueRow(s.screen->chequeData(), row));
    }
    ChequeRegister chequeRegister(s.dm.Conexao(), s.prompt, s.clock, s.installation.environment(), 1, s.dm.TD);
    for (auto _ : state) {
        state.PauseTiming();
        s.clearRegister();
        state.ResumeTiming();
        benchmark::DoNotOptimize(chequeRegister.RecordPrintedCheque(entries));
    }
    state.SetItemsProcessed(state.iterations() * queueRows);
}
BENCHMARK(BM_GroupedRecordingAlone)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
