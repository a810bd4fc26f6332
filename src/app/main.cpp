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
#include "settings/LocateSettingsFolder.h"

int main(int argc, char **argv)
{
    kivo::TerminationSignals::blockInEveryThread();
    kivo::KivoApplication app(argc, argv);
    kivo::QtPrompt prompt;
    kivo::SystemClock clock;
    kivo::SystemEnvironment environment;

    // The station's printing devices, as its ParamCheque.ini maps them.
    const QString stationFile = kivo::LocateSettingsFolder(environment, QStringLiteral("ParamCheque.ini"))
        + QStringLiteral("ParamCheque.ini");
    kivo::ErrorDialogReporter printerErrors;
    kivo::Devices devices(kivo::DeviceSettings::fromStationFile(stationFile), printerErrors);
    kivo::PreviewReportSink reportSink;
    kivo::MatrixPrinter matrixPrinter(devices);

    kivo::AppContext context;
    context.prompt = &prompt;
    context.clock = &clock;
    context.environment = &environment;
    context.devices = &devices;
    context.reportSink = &reportSink;
    context.matrixSink = &matrixPrinter;
    return kivo::ProgramEntry(context).run();
}
