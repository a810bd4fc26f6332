// The printed-cheques register screen on a register of years (1 000 000 rows over ten
// years): a month's search by recording date and by the date on the cheque, through the
// screen as the user runs it (goal: under 200 ms on the embedded engine), and the list
// report of a month laid out and written as PDF. The floor of the search is the month read
// straight by one statement.
#include "ScriptedPrompt.h"
#include "FixedClock.h"
#include "TdmRelatorios.h"
#include "TempInstallation.h"
#include "TestDatabase.h"
#include "TfrmChequeRel.h"
#include "context/AppContext.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"
#include "module/TDM.h"
#include "report/FileReportSink.h"
#include "report/Report.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kivo;

constexpr int registerRows = 1'000'000;

// One installation whose register holds a million rows, built once for every benchmark.
// Rows are recorded day after day over ten years, as a treasury records them.
struct BigRegister {
    BigRegister()
    {
        execute(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "D = DATE '2015-01-01' + I * 3653 / %1; "
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, EMPRESA, "
            "  IMPRESSORA, DATA, FAVORECIDOORIG, EXTENSO_LINHA1, CIDADE, DIA, MES, ANO, HISTORICO, REFERENCIA) "
            "VALUES (:I + 1000000, IIF(MOD(:I, 3) = 0, '237', '001'), '0123-4', "
            "  'CT-' || MOD(:I, 40), LPAD(:I, 8, '0'), MOD(:I, 100000) / 100.0, 'FAVORECIDO ' || :I, 1, "
            "  'LASER/JATO TINTA', :D, 'FAVORECIDO ' || :I, 'VALOR POR EXTENSO', 'SAO TESTE', "
            "  LPAD(CAST(EXTRACT(DAY FROM :D) AS VARCHAR(2)), 2, '0'), DECODE(EXTRACT(MONTH FROM :D), 1, 'JANEIRO', 2, 'FEVEREIRO', "
            "  3, 'MARCO', 4, 'ABRIL', 5, 'MAIO', 6, 'JUNHO', 7, 'JULHO', 8, 'AGOSTO', 9, 'SETEMBRO', "
            "  10, 'OUTUBRO', 11, 'NOVEMBRO', 'DEZEMBRO'), EXTRACT(YEAR FROM :D), "
            "  'PAGAMENTO DA PARCELA ' || :I, 'REF. ORD. PAG.: ' || :I); "
            "I = I + 1; END END")
                    .arg(registerRows));
        context.prompt = &prompt;
        context.clock = &clock;
        context.reportSink = &sink;
        reports.emplace(dm, context, TdmRelatorios::Settings{});
    }

    void execute(const QString &sql)
    {
        fb::Attachment db = fb::Attachment::connect(test::TestDatabase::params(installation.databasePath()));
        fb::Transaction t = db.begin();
        fb::execute(t, sql);
        t.commit();
    }

    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    test::FixedClock clock;
    QTemporaryDir pdfFolder;
    FileReportSink sink{pdfFolder.path()};
    TDM dm{prompt, installation.environment()};
    AppContext context;
    std::optional<TdmRelatorios> reports;
};

BigRegister &bigRegister()
{
    static BigRegister instance;
    return instance;
}

void typeInto(TfrmChequeRel &screen, const char *field, const QString &text)
{
    screen.findChild<QLineEdit *>(QLatin1String(field))->setText(text);
}

// A screen with one month of 2023 in the given pair of date fields.
std::unique_ptr<TfrmChequeRel> monthScreen(const char *from, const char *to)
{
    BigRegister &big = bigRegister();
    auto screen = std::make_unique<TfrmChequeRel>(big.context, big.dm, *big.reports);
    typeInto(*screen, from, QStringLiteral("01/06/2023"));
    typeInto(*screen, to, QStringLiteral("30/06/2023"));
    return screen;
}

void runSearch(benchmark::State &state, const char *from, const char *to)
{
    auto screen = monthScreen(from, to);
    for (auto _ : state)
        screen->frm_Cheque_RelClick();
    state.counters["rows"] = screen->CDSLocaliza.rowCount();
}

void BM_MonthByRecordingDate(benchmark::State &state)
{
    runSearch(state, "EvDateEdit1", "EvDateEdit2");
}
BENCHMARK(BM_MonthByRecordingDate)->Unit(benchmark::kMillisecond);

// The floor of the search by recording date: the same month's rows read straight, every
// column, by one statement over the date's index, without the screen and its list.
void BM_MonthStraightSelect(benchmark::State &state)
{
    BigRegister &big = bigRegister();
    size_t rows = 0;
    for (auto _ : state) {
        fb::Transaction transaction = big.dm.Conexao().begin(fb::TransactionOptions::readOnlyCommitted());
        rows = fb::queryRows(transaction, QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE DATA BETWEEN ? AND ?"),
                             {QDate(2023, 6, 1), QDate(2023, 6, 30)})
                   .size();
        transaction.commit();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MonthStraightSelect)->Unit(benchmark::kMillisecond);

void BM_MonthByChequeDate(benchmark::State &state)
{
    runSearch(state, "evDatDataNoChDe", "evDatDataNoChAte");
}
BENCHMARK(BM_MonthByChequeDate)->Unit(benchmark::kMillisecond);

void BM_ChequeNumber(benchmark::State &state)
{
    BigRegister &big = bigRegister();
    TfrmChequeRel screen(big.context, big.dm, *big.reports);
    screen.findChild<QWidget *>(QStringLiteral("RGLocaliza3"))->setProperty("checked", true);
    typeInto(screen, "MkEdtLocaliza", QStringLiteral("00654321"));
    for (auto _ : state)
        screen.frm_Cheque_RelClick();
    state.counters["rows"] = screen.CDSLocaliza.rowCount();
}
BENCHMARK(BM_ChequeNumber)->Unit(benchmark::kMillisecond);

void BM_MonthListReport(benchmark::State &state)
{
    auto screen = monthScreen("EvDateEdit1", "EvDateEdit2");
    screen->frm_Cheque_RelClick();
    for (auto _ : state)
        screen->ImprimirnaImpressoraSelecionada1Click();
    state.counters["rows"] = screen->CDSLocaliza.rowCount();
}
BENCHMARK(BM_MonthListReport)->Unit(benchmark::kMillisecond);

} // namespace
