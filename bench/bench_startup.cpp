// Start-up figures on a station's installation (embedded database): the program from its entry
// to the main window shown, against the floor of a bare window that only attaches to the same
// database; and the resident memory once the issuing screen is open.
#include "ProgramEntry.h"
#include "ScriptedPrompt.h"
#include "TFrmPrincipalChq.h"
#include "TempInstallation.h"
#include "TestDatabase.h"
#include "context/AppContext.h"
#include "firebird/Attachment.h"
#include "module/UnhandledErrorHandler.h"

#include <QFile>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

using namespace kivo;

// Resident memory of this process in MB (Linux).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// One start of the program on an installation; the installation outlives it, as a station's
// folders outlive each start.
struct Station {
    test::ScriptedPrompt prompt;
    AppContext context;
    std::optional<ProgramEntry> entry;

    explicit Station(test::TempInstallation &installation)
    {
        context.prompt = &prompt;
        context.environment = &installation.environment();
    }
    ~Station() { UnhandledErrorHandler::install({}); }

    TFrmPrincipalChq &startAndShow()
    {
        entry.emplace(context);
        entry->start();
        TFrmPrincipalChq &window = *entry->mainWindow();
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        return window;
    }
};

// A usual start: the station has started once before, so its files are there already.
void BM_ProgramToMainWindowShown(benchmark::State &state)
{
    test::TempInstallation installation;
    Station(installation).startAndShow();
    for (auto _ : state) {
        state.PauseTiming();
        auto station = std::make_unique<Station>(installation);
        state.ResumeTiming();
        station->startAndShow();
        state.PauseTiming();
        station.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: a bare window and one attachment to the same kind of database.
void BM_BareWindowThatAttaches(benchmark::State &state)
{
    test::TempInstallation installation;
    for (auto _ : state) {
        QWidget window;
        fb::Attachment attachment = fb::Attachment::connect(test::TestDatabase::params(installation.databasePath()));
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        state.PauseTiming();
        attachment.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindowThatAttaches)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ResidentMemoryWithTheIssuingScreenOpen(benchmark::State &state)
{
    test::TempInstallation installation;
    Station station(installation);
    TFrmPrincipalChq &window = station.startAndShow();
    for (auto _ : state) {
        window.openIssuingScreen();
        QCoreApplication::processEvents();
    }
    state.counters["rss_MB"] = residentMegabytes();
}
BENCHMARK(BM_ResidentMemoryWithTheIssuingScreenOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
