// Figures of the access layer on the embedded engine: attaching, a prepared single-row
// SELECT by key, and 10 000 inserts in one transaction.
#include "TestDatabase.h"
#include "firebird/Attachment.h"
#include "firebird/Numeric.h"
#include "firebird/Statement.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kivo;

namespace {

// Each benchmark gets its own database copy in a temporary folder; members initialize in
// declaration order, so dir exists before createCopy and path before params.
struct BenchDatabase {
    QTemporaryDir dir;
    QString path = test::TestDatabase::createCopy(dir.path());
    fb::ConnectionParams params = test::TestDatabase::params(path);
};

void Attach(benchmark::State &state)
{
    BenchDatabase db;
    fb::Attachment keepOpen = fb::Attachment::connect(db.params); // the engine stays loaded, as in the program
    for (auto _ : state) {
        // The attachment is released at the end of each pass, so every iteration attaches anew.
        fb::Attachment attachment = fb::Attachment::connect(db.params);
        benchmark::DoNotOptimize(attachment.isOpen());
    }
}
BENCHMARK(Attach)->Unit(benchmark::kMillisecond);

void SelectByKey(benchmark::State &state)
{
    BenchDatabase db;
    fb::Attachment attachment = fb::Attachment::connect(db.params);
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // Prepared once, outside the loop, so each iteration times only executing with key 001,
    // fetching one row and closing the cursor.
    fb::Statement select(transaction, QStringLiteral("SELECT NOME, SIGLA FROM BANCOS WHERE BANCO = ?"));
    const QVariantList key{QStringLiteral("001")};
    for (auto _ : state) {
        select.execute(key);
        select.next();
        benchmark::DoNotOptimize(select.value(0));
        select.closeCursor();
    }
}
BENCHMARK(SelectByKey)->Unit(benchmark::kMicrosecond);

void TenThousandInserts(benchmark::State &state)
{
    BenchDatabase db;
    fb::Attachment attachment = fb::Attachment::connect(db.params);
    {
        // The table is created and committed in its own transaction before the loop, so the
        // inserts below find it.
        fb::Transaction ddl = attachment.begin();
        fb::execute(ddl, QStringLiteral("CREATE TABLE CARGA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                                        "VALOR NUMERIC(15,2))"));
        ddl.commit();
    }
    // next keeps climbing across iterations, so ID never repeats: the second iteration inserts
    // 10000 to 19999.
    int next = 0;
    for (auto _ : state) {
        fb::Transaction transaction = attachment.begin();
        fb::Statement insert(transaction, QStringLiteral("INSERT INTO CARGA VALUES (?, ?, ?)"));
        for (int i = 0; i < 10000; ++i, ++next)
            insert.execute({next, QStringLiteral("Credor número %1").arg(next), QVariant::fromValue(Numeric{next, -2})});
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
// Three fixed iterations, each adding 10 000 rows to the same growing table.
BENCHMARK(TenThousandInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
