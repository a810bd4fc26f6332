// Figures for the page-printed cheque run: 1 000 cheques through rel_print, one page each,
// laid out and written as PDF. The goal is under 5 seconds for the whole run.
#include "report/BuiltInReports.h"
#include "report/ChequeLayout.h"
#include "report/Report.h"
#include "report/ReportPainter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kivo;

QList<QVariantMap> chequeRun(int count)
{
    QList<QVariantMap> rows;
    for (int i = 0; i < count; ++i)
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

void prepare(Report &report, int count)
{
    ChequeLayout layout;
    layout.top = {4, 10, 23, 30, 30, 30, 30};
    layout.left = {141, 35, 16, 90, 112, 129, 165};
    layout.pageHeight = 76;
    layout.pageWidth = 190;
    report.beforePrint = [layout](ReportTemplate &design) { placeChequeElements(design, layout, 3); };
    report.data().set(BuiltInReports::chequePipeline, chequeRun(count));
}

void BM_ChequeRunLayout(benchmark::State &state)
{
    Report report(QStringLiteral("rel_print"));
    prepare(report, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(report.render(QDateTime(QDate(2024, 3, 15), QTime(10, 0))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChequeRunLayout)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ChequeRunToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    Report report(QStringLiteral("rel_print"));
    prepare(report, int(state.range(0)));
    for (auto _ : state) {
        ReportPainter::writePdf(report.render(QDateTime(QDate(2024, 3, 15), QTime(10, 0))),
                                dir.filePath(QStringLiteral("run.pdf")));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChequeRunToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same texts of the same run drawn straight with QPainter on a QPdfWriter, one
// page each, at fixed places in Courier. The engine's run is read against it.
void BM_SameTextsStraightToPdfWriter(benchmark::State &state)
{
    QTemporaryDir dir;
    const QList<QVariantMap> rows = chequeRun(int(state.range(0)));
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("floor.pdf")));
        writer.setPageSize(QPageSize(QSizeF(190, 76), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Courier New"), 10));
        const double dotsPerMm = writer.resolution() / 25.4;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i > 0)
                writer.newPage();
            int line = 0;
            for (const QVariant &text : rows[i])
                painter.drawText(QPointF(10 * dotsPerMm, (8 + 7 * line++) * dotsPerMm), text.toString());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SameTextsStraightToPdfWriter)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
