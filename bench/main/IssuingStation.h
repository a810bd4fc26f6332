#pragma once

// The issuing screen of a station over an installation with 1 000 payment orders (or as many
// as asked) on account 4444-4, each paid by its own cheque, every port on the simulated device: what the print
// command's benchmarks run.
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

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kivo::bench {

constexpr int queueRows = 1000;

class NoPrinterErrors final : public PrinterErrorReporter {
public:
    void showPrinterError(int) override {}
};

struct Station {
    explicit Station(int orders = queueRows)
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
                       .arg(orders));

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

    // The cheques of the queue new to the register again. The scans after the deletes collect
    // the deleted rows at once, so that no run pays for the garbage of the one before.
    void clearRegister()
    {
        dm.execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
        dm.execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE_CHAVE"));
        dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE"));
        dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONTROLE_CHAVE"));
    }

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

inline Station &station()
{
    static Station instance;
    return instance;
}

// The grouped run of the queue: the 1 000 orders marked, printed on the matrix printer
// through its report; `records` switches the entity's recording of printed cheques.
inline void prepareGroupedRun(Station &s, bool records)
{
    s.dm.execute(QStringLiteral("UPDATE CADCLI SET CHEQUE_SALVA = ?"), {records ? QStringLiteral("S") : QStringLiteral("N")});
    s.screen->ckMatricial->setChecked(true);
    s.screen->cheqLayout->setChecked(true);
    s.queue->btnOrdemMaisClick();
    s.queue->edContaFilter->setText(QStringLiteral("4444-4"));
    s.queue->btnPesqOrdemClick();
    s.clearRegister();
}

// Times the prepared grouped run once per iteration; `untimed` runs before each, off the clock.
template <typename Untimed> void timeGroupedRuns(benchmark::State &state, Station &s, Untimed untimed)
{
    for (auto _ : state) {
        state.PauseTiming();
        untimed();
        state.ResumeTiming();
        s.command->run();
    }
}

} // namespace kivo::bench
