// The print command through the issuing screen on the embedded engine: a grouped run of
// 1 000 marked payment-order cheques through the queue to the matrix report written as PDF
// (goal: under 5 s), and one cheque from the print button to its recorded row (goal: under
// 100 ms). The grouped run is measured with the cheques already in the register (each still
// looked up in its own transaction), new to it (each recorded in its own transaction), and
// with an entity that records nothing (the printing alone).
#include "FixedClock.h"
#include "PaymentOrderQueue.h"
#include "PrintCommand.h"
#include "ScriptedPrompt.h"
#include "TImpCheque.h"
#include "TempInstallation.h"
#include "context/AppContext.h"
#include "devices/Devices.h"
#include "devices/PrinterErrorReporter.h"
#include "module/TDM.h"
#include "report/FileReportSink.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kivo;

constexpr int queueRows = 1000;

class NoPrinterErrors final : public PrinterErrorReporter {
public:
    void showPrinterError(int) override {}
};

// One installation with 1 000 payment orders on account 4444-4, each paid by its own cheque,
// and the issuing screen over it with every port on the simulated device.
struct Station {
    Station()
    {
        installation.environment().setArguments({QStringLiteral("ok")});
        dm.EntityCode = QStringLiteral("1");
        dm.execute(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, NOME_COMPLETO, CONTAC, RECUR, BALCO, "
                                  "TIPO, EMPRESA) VALUES ('4444-4', '001', '0123-4', 'FOLHA', '0004444-4', 'FOPAG', "
                                  "'111111', 'CM', 1)"));
        dm.execute(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, CODIF, VALOR, DESCO, ANULA, PRODU) "
                       "VALUES (10000 + :I, 10000 + :I, DATE '2024-05-01' + MOD(:I, 28), 100, 0, 0, 0, 'Folha'); "
                       "INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, VALOR) "
                       "VALUES (10000 + :I, 1, '4444-4', 900000 + :I, 100 + MOD(:I, 5000) / 100.0); "
                       "I = I + 1; END END")
                       .arg(queueRows));

        devices = std::make_unique<Devices>(DeviceSettings::simulatedStation(work.filePath(QStringLiteral("spool"))),
                                            printerErrors);

        context.prompt = &prompt;
        context.clock = &clock;
        context.environment = &installation.environment();
        context.devices = devices.get();
        context.reportSink = &sink;
        screen = std::make_unique<TImpCheque>(context, dm, installation.paramChequeIni());
        screen->resize(1200, 760);
        screen->show();
        command = screen->printCommand.get();
        command->progressDelayMs = -1; // no progress window in the figures
        queue = screen->orderQueue;
    }

    void clearRegister() { dm.execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3")); }

    test::TempInstallation installation;
    QTemporaryDir work;
    test::ScriptedPrompt prompt;
    test::FixedClock clock;
    NoPrinterErrors printerErrors;
    std::unique_ptr<Devices> devices;
    FileReportSink sink{work.path()};
    TDM dm{prompt, installation.environment()};
    AppContext context;
    std::unique_ptr<TImpCheque> screen;
    PrintCommand *command = nullptr;
    PaymentOrderQueue *queue = nullptr;
};

Station &station()
{
    static Station instance;
    return instance;
}

void BM_GroupedRunToPdf(benchmark::State &state)
{
    Station &s = station();
    // 0: the cheques are in the register already; 1: all new; 2: the entity records nothing.
    const bool newCheques = state.range(0) == 1;
    s.dm.execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_SALVA = ?"),
                 {state.range(0) == 2 ? QStringLiteral("N") : QStringLiteral("S")});
    s.screen->ckMatricial->setChecked(true);
    s.screen->cheqLayout->setChecked(true);
    s.queue->btnOrdemMaisClick();
    s.queue->edContaFilter->setText(QStringLiteral("4444-4"));
    s.queue->btnPesqOrdemClick();
    s.clearRegister();
    for (auto _ : state) {
        if (newCheques) {
            state.PauseTiming();
            s.clearRegister();
            state.ResumeTiming();
        }
        s.command->run();
    }
    state.counters["rows"] = s.screen->cdsOrdPag.rowCount();
    s.queue->RzBitBtn1Click();
}
BENCHMARK(BM_GroupedRunToPdf)->ArgName("register")->Arg(0)->Arg(1)->Arg(2)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_OneChequeFromTheButtonToTheRegister(benchmark::State &state)
{
    Station &s = station();
    s.dm.execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_SALVA = 'S'"));
    s.screen->ckMenno->setChecked(true);
    s.screen->ordemcheck->setChecked(true);
    s.screen->ordemcheckClick();
    s.screen->edOrdem->setText(QStringLiteral("10001"));
    s.screen->edOrdemExit();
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
