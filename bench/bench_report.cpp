// Figures for the page-printed cheque run: 1 000 cheques through rel_print, one page each,
// laid out and written as PDF. The goal is under 5 seconds for the whole run.
#include "main/TextsStraightToPdf.h"
#include "report/BuiltInReports.h"
#include "report/ChequeLayout.h"
#include "report/Report.h"
#include "report/ReportPainter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kivo;

// Cheques `first` .. `first + count - 1`: each run of its own numbers has texts of its own, so
// nothing measured in an earlier run is found again.
QList<QVariantMap> chequeRun(int count, int first = 0)
{
    QList<QVariantMap> rows;
    for (int i = first; i < first + count; ++i)
        rows << QVariantMap{{"pVALOR", QStringLiteral("(%1,00)").arg(1000 + i)},
                            {"pLINHA1", QStringLiteral("HUM MIL E %1 REAIS").arg(i)},
                            {"pLINHA2", QStringLiteral("")},
                            {"pFAVORECIDO", QStringLiteral("CREDOR NUMERO %1 LTDA").arg(i)},
                            {"pCIDADE", QStringLiteral("SAO TESTE")},
                            {"pDIA", QStringLiteral("15")},
                            {"pMES", QStringLiteral("MARCO")},
                            {"pANO", QStringLiteral("2024")},
                            {"pCONTA", i % 2 ? QStringLiteral("1234-5") : QStringLiteral("9876-0")}};
    return rows;
}

void prepare(Report &report, int count, int first = 0)
{
    ChequeLayout layout;
    layout.top = {4, 10, 23, 30, 30, 30, 30};
    layout.left = {141, 35, 16, 90, 112, 129, 165};
    layout.pageHeight = 76;
    layout.pageWidth = 190;
    report.beforePrint = [layout](ReportTemplate &design) { placeChequeElements(design, layout, 3); };
    report.data().set(BuiltInReports::chequePipeline, chequeRun(count, first));
}

// The next run of cheques not seen before, as a treasury's next run would be, laid out; only
// the laying out is timed.
ReportDocument layOutNextRun(benchmark::State &state, int &first)
{
    const int count = int(state.range(0));
    state.PauseTiming();
    Report report(QStringLiteral("rel_print"));
    prepare(report, count, first += count);
    state.ResumeTiming();
    return report.render(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
}

void BM_ChequeRunLayout(benchmark::State &state)
{
    int first = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(layOutNextRun(state, first));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChequeRunLayout)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ChequeRunToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    int first = 0;
    for (auto _ : state)
        ReportPainter::writePdf(layOutNextRun(state, first), dir.filePath(QStringLiteral("run.pdf")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChequeRunToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same texts the run prints (its fields and its labels, in their fonts), drawn
// straight with QPainter on a QPdfWriter at the places the engine gave them, one page a
// cheque: what is left of the run without laying out, fitting and clipping.
void BM_SameTextsStraightToPdfWriter(benchmark::State &state)
{
    QTemporaryDir dir;
    Report report(QStringLiteral("rel_print"));
    prepare(report, int(state.range(0)));
    const ReportDocument run = report.render(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    for (auto _ : state)
        bench::drawTextsStraightToPdf(run, dir.filePath(QStringLiteral("floor.pdf")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SameTextsStraightToPdfWriter)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
