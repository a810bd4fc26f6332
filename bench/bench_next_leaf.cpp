// The next leaf of an account with 50 books on a register of 100 000 rows (goal: under 5 ms),
// beside its floor: one indexed look into the register, as the duplicate check makes it.
#include "main/DatabaseCopy.h"
#include "firebird/Statement.h"
#include "ledger/NextLeaf.h"
#include "register/RegisterWriter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kivo;

constexpr int registerRows = 100'000;
constexpr int books = 50;
constexpr int leavesPerBook = 50;
constexpr int firstLeaf = 1001;
// The account's leaves used so far: all but the last two books, every tenth one written with zeros.
constexpr int usedLeaves = (books - 2) * leavesPerBook;


fb::Attachment &ledger()
{
    static fb::Attachment attachment = [] {
        fb::Attachment db = bench::freshDatabaseCopy();
        fb::Transaction t = db.begin();
        fb::execute(t, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "INSERT INTO CHEQUE_TALAO (ID, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA) "
            "  VALUES (0, '001', '0123-4', 'CT-FOLHAS', %2 + :I * %3, %2 + :I * %3 + %3 - 1); "
            "I = I + 1; END END").arg(books).arg(firstLeaf).arg(leavesPerBook));
        // The account's used leaves, then the rest of the register on 49 other accounts.
        fb::execute(t, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, DATA, EXCLUIDO) "
            "  VALUES (NEXT VALUE FOR GEN_CHEQUES, '001', '0123-4', 'CT-FOLHAS', "
            "  IIF(MOD(:I, 10) = 0, LPAD(%2 + :I, 8, '0'), %2 + :I), 10, 1, DATE '2024-01-01', "
            "  IIF(MOD(:I, 37) = 0, 'S', NULL)); "
            "I = I + 1; END "
            "I = 0; WHILE (I < %3) DO BEGIN "
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, DATA) "
            "  VALUES (NEXT VALUE FOR GEN_CHEQUES, '001', '0123-4', 'CT-' || MOD(:I, 49), "
            "  %2 + MOD(:I, 5000), 10, 1, DATE '2024-01-01'); "
            "I = I + 1; END END").arg(usedLeaves).arg(firstLeaf).arg(registerRows - usedLeaves));
        t.commit();
        return db;
    }();
    return attachment;
}

void BM_NextLeaf(benchmark::State &state)
{
    NextLeaf next(ledger());
    for (auto _ : state) {
        const std::optional<LeafOffer> offer = next.offer(QStringLiteral("001"), QStringLiteral("0123-4"),
                                                          QStringLiteral("CT-FOLHAS"));
        if (!offer || offer->leaf != firstLeaf + usedLeaves) {
            state.SkipWithError("wrong leaf offered");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextLeaf)->Unit(benchmark::kMillisecond);

// The floor: one look for a cheque through the register's index, in a transaction of its own.
void BM_IndexedLookup(benchmark::State &state)
{
    fb::Attachment &db = ledger();
    int i = 0;
    for (auto _ : state) {
        fb::Transaction t = db.begin(fb::TransactionOptions::readOnlyCommitted());
        benchmark::DoNotOptimize(fb::queryRows(
            t, QStringLiteral("SELECT FIRST 1 NUMERO FROM CHEQUE_CONTROLE WHERE ") + RegisterWriter::sameChequeCondition(),
            RegisterWriter::sameChequeParams(QStringLiteral("001"), QStringLiteral("0123-4"), QStringLiteral("CT-7"),
                                             QString::number(firstLeaf + (i++ % 5000)))));
        t.commit();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndexedLookup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
