// Figures for the leaf report ("Controle de Folhas") of a book of 1 000 leaves, read from a
// register of 100 000 rows, laid out and written as PDF. The goal is under 1 second; the floor
// is the same lines drawn by the engine from rows already in memory, without the ledger's reads
// and rules.
#include "main/DatabaseCopy.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "leaves/LeafReport.h"
#include "leaves/LeafReportData.h"
#include "report/Report.h"
#include "report/ReportPainter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kivo;

constexpr int leaves = 1000;
constexpr int otherRows = 100'000;
const LeafReport::Account account{QStringLiteral("999"), QStringLiteral("9999"), QStringLiteral("BENCH-1")};


// One database copy, built once: the book's leaves 1..1000 with 700 printed, 50 deleted and 50
// voided (the rest free or skipped), among 100 000 register rows of other accounts.
fb::Attachment &ledger()
{
    static fb::Attachment attachment = [] {
        fb::Attachment db = bench::freshDatabaseCopy();
        fb::Transaction t = db.begin();
        fb::execute(t, QStringLiteral("INSERT INTO CHEQUE_TALAO (ID, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA, RECEBIDO_EM) "
                                      "VALUES (9901, '999', '9999', 'BENCH-1', 1, %1, DATE '2024-01-02')")
                           .arg(leaves));
        fb::execute(t, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, FAVORECIDO, DATA, "
            "  REFERENCIA) VALUES (NEXT VALUE FOR GEN_CHEQUES, LPAD(MOD(:I, 7), 3, '0'), '0123-4', 'CT-' || MOD(:I, 50), "
            "  LPAD(:I, 8, '0'), MOD(:I, 100000) / 100.0, 1, 'FAVORECIDO ' || :I, DATE '2020-01-01' + MOD(:I, 1500), "
            "  'REF. ORD. PAG.: ' || :I); "
            "I = I + 1; END "
            "I = 1; "
            "WHILE (I <= 800) DO BEGIN "
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, FAVORECIDO, DATA, "
            "  REFERENCIA, EXCLUIDO) VALUES (NEXT VALUE FOR GEN_CHEQUES, '999', '9999', 'BENCH-1', LPAD(:I, 6, '0'), "
            "  :I + 0.5, 1, 'CREDOR DA PREFEITURA NUMERO ' || :I, DATE '2024-01-02' + :I / 10, "
            "  'REF. ORD. PAG.: ' || :I, IIF(MOD(:I, 16) = 0, 'S', NULL)); "
            "IF (MOD(:I, 16) = 8) THEN "
            "  INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO, DESCRICAO) "
            "  VALUES ('999', '9999', 'BENCH-1', 800 + :I / 4, 'O', 'FOLHA RASGADA AO DESTACAR'); "
            "I = I + 1; END END").arg(otherRows));
        t.commit();
        return db;
    }();
    return attachment;
}

ReportDocument render(const QList<LeafStates::Line> &lines, const QList<LeafStates::Book> &books)
{
    Report report(QStringLiteral("ControleFolhas"), LeafReport::design());
    LeafReport::prepare(report.design(), QStringLiteral("PREFEITURA DE SÃO TESTE"),
                        LeafReport::coverage(account, {9901, {}, {}}, books));
    report.data().set(LeafReport::pipeline, LeafReport::rows(lines, books));
    return report.render(QDateTime(QDate(2024, 4, 10), QTime(9, 15)));
}

// The whole report as the screen makes it: the three reads, the leaf states, the layout, the PDF.
void BM_LeafReportToPdf(benchmark::State &state)
{
    fb::Attachment &db = ledger();
    qsizetype lines = 0;
    for (auto _ : state) {
        const LeafReportData data = LeafReportData::read(db, account);
        const QList<LeafStates::Line> book = LeafStates::lines(data.books, data.cheques, data.voids, {9901, {}, {}});
        ReportPainter::writePdf(render(book, data.books), bench::benchFolder().filePath(QStringLiteral("folhas.pdf")));
        lines = book.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_LeafReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reads alone: the account's books, register rows and voids in one snapshot.
void BM_LeafReportReads(benchmark::State &state)
{
    fb::Attachment &db = ledger();
    for (auto _ : state)
        benchmark::DoNotOptimize(LeafReportData::read(db, account));
}
BENCHMARK(BM_LeafReportReads)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the same lines, already derived, laid out and written as PDF by the engine.
void BM_LeafReportEngineFloor(benchmark::State &state)
{
    const LeafReportData data = LeafReportData::read(ledger(), account);
    const QList<LeafStates::Line> book = LeafStates::lines(data.books, data.cheques, data.voids, {9901, {}, {}});
    for (auto _ : state)
        ReportPainter::writePdf(render(book, data.books), bench::benchFolder().filePath(QStringLiteral("floor.pdf")));
    state.counters["lines"] = double(book.size());
}
BENCHMARK(BM_LeafReportEngineFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
