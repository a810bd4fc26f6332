/*
 * Starts the program. It blocks the stop signals before any thread exists, then creates the
 * application and the services that AppContext points at. Last, it hands ProgramEntry a callback
 * that builds the station's devices once a station file is known.
 */
#include "KivoApplication.h"
#include "ProgramEntry.h"
#include "TerminationSignals.h"
#include "QtPrompt.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "devices/DeviceSettings.h"
#include "devices/Devices.h"
#include "devices/ErrorDialogReporter.h"
#include "matrix/MatrixPrinter.h"
#include "report/PreviewReportSink.h"

#include <memory>

int main(int argc, char **argv)
{
    kivo::TerminationSignals::blockInEveryThread();
    kivo::KivoApplication app(argc, argv);
    kivo::QtPrompt prompt;
    kivo::SystemClock clock;
    kivo::SystemEnvironment environment;
    kivo::ErrorDialogReporter printerErrors;
    kivo::PreviewReportSink reportSink(prompt);

    kivo::AppContext context;
    context.prompt = &prompt;
    context.clock = &clock;
    context.environment = &environment;
    context.reportSink = &reportSink;

    // The station's printing devices, as its ParamCheque.ini maps them.
    std::unique_ptr<kivo::Devices> devices;
    std::unique_ptr<kivo::MatrixPrinter> matrixPrinter;
    // The callback fills the unique_ptrs declared above, which live until main returns, and points
    // the context at them. MatrixPrinter is made after Devices because it is given the Devices
    // object. A second call replaces both.
    const auto setUpStation = [&](kivo::AppContext &c, const QString &stationFile) {
        devices = std::make_unique<kivo::Devices>(kivo::DeviceSettings::fromStationFile(stationFile), printerErrors);
        matrixPrinter = std::make_unique<kivo::MatrixPrinter>(*devices);
        c.devices = devices.get();
        c.matrixSink = matrixPrinter.get();
    };
    return kivo::ProgramEntry(context, setUpStation).run();
}
