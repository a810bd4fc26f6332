// The register of printed cheques at a million rows: the duplicate check before a print
// and the recording after it (goals: under 5 ms and 20 ms), beside the floor of the
// recording on this disk: one database page written and flushed, as every commit does.
#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"
#include "firebird/Statement.h"
#include "register/ChequeRegister.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <unistd.h>

namespace {

using namespace kivo;

constexpr int registerRows = 1'000'000;

QTemporaryDir &bigRegisterFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// One database copy holding a million register rows, built once for every benchmark.
fb::Attachment &bigRegister()
{
    static fb::Attachment attachment = [] {
        fb::Attachment db = fb::Attachment::connect(
            test::TestDatabase::params(test::TestDatabase::createCopy(bigRegisterFolder().path())));
        fb::Transaction t = db.begin();
        fb::execute(t, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, "
            "  FAVORECIDO, DATA, REF_TIPO, REF_CHAVE1) VALUES (NEXT VALUE FOR GEN_CHEQUES, "
            "  LPAD(MOD(:I, 7), 3, '0'), '0123-4', 'CT-' || MOD(:I, 50), LPAD(:I, 8, '0'), "
            "  MOD(:I, 100000) / 100.0, 1, 'FAVORECIDO ' || :I, DATE '2020-01-01' + MOD(:I, 1500), "
            "  'O', MOD(:I, 90000)); "
            "I = I + 1; END END").arg(registerRows));
        t.commit();
        return db;
    }();
    return attachment;
}

// Pages this connection's database has written so far.
qint64 pagesWritten(fb::Attachment &db)
{
    fb::Transaction t = db.begin(fb::TransactionOptions::readOnlyCommitted());
    const qint64 pages = fb::queryValue(t, QStringLiteral(
        "SELECT I.MON$PAGE_WRITES FROM MON$DATABASE D JOIN MON$IO_STATS I ON I.MON$STAT_ID = D.MON$STAT_ID"))
                             .toLongLong();
    t.commit();
    return pages;
}

ChequeData chequeNumbered(qint64 number)
{
    ChequeData data;
    data.bankCode = QStringLiteral("001");
    data.agency = QStringLiteral("0123-4");
    data.account = QStringLiteral("ct-1");
    data.chequeNumber = QStringLiteral("X%1").arg(number);
    data.amountText = QStringLiteral("1.234,56");
    data.payee = QStringLiteral("FAVORECIDO DE TESTE");
    data.city = QStringLiteral("SAO TESTE");
    data.dateText = QStringLiteral("15/03/2024");
    data.paymentOrder = QStringLiteral("51");
    data.sourceKind = SourceKind::PaymentOrder;
    return data;
}

void BM_DuplicateCheck(benchmark::State &state)
{
    fb::Attachment &db = bigRegister();
    test::ScriptedPrompt prompt;
    test::FixedClock clock;
    test::TestEnvironment station;
    ChequeRegister reg(db, prompt, clock, station, 1);
    qint64 i = 0;
    for (auto _ : state) {
        // A number that is in the register (found) and one that is not.
        const QString existing = QStringLiteral("%1").arg(i++ * 7919 % registerRows, 8, 10, QChar(u'0'));
        benchmark::DoNotOptimize(reg.isRegistered(QStringLiteral("000"), QStringLiteral("0123-4"),
                                                  QStringLiteral("ct-0"), existing));
        benchmark::DoNotOptimize(reg.checkDuplicate(chequeNumbered(-i)));
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_DuplicateCheck)->Unit(benchmark::kMillisecond);

void BM_RecordPrintedCheque(benchmark::State &state)
{
    fb::Attachment &db = bigRegister();
    test::ScriptedPrompt prompt;
    test::FixedClock clock;
    test::TestEnvironment station;
    ChequeRegister reg(db, prompt, clock, station, 1);
    static qint64 next = 0;
    const qint64 writtenBefore = pagesWritten(db);
    for (auto _ : state) {
        reg.RecordPrintedCheque(chequeNumbered(++next), QStringLiteral("SLIP"), true);
        prompt.clear();
    }
    state.SetItemsProcessed(state.iterations());
    // Each written page waits for its flush (forced writes): compare with BM_DiskPageFlush.
    state.counters["pages_written"] =
        double(pagesWritten(db) - writtenBefore) / double(std::max<qint64>(1, state.iterations()));
}
BENCHMARK(BM_RecordPrintedCheque)->Unit(benchmark::kMillisecond);

// One 8 KiB page rewritten and flushed to the disk in the database's folder: what the engine
// waits for at each commit with forced writes, which keep a recorded cheque on disk.
void BM_DiskPageFlush(benchmark::State &state)
{
    bigRegister();
    QFile page(bigRegisterFolder().filePath(QStringLiteral("page.bin")));
    if (!page.open(QIODevice::ReadWrite)) {
        state.SkipWithError("cannot open the page file");
        return;
    }
    const QByteArray bytes(8192, 'p');
    for (auto _ : state) {
        page.seek(0);
        page.write(bytes);
        page.flush();
        ::fdatasync(page.handle());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiskPageFlush)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
