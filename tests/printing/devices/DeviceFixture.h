/*
 * A shared fixture for device tests. It points each maker library and each port at the simulated
 * device inside a temporary program folder, so printer code writes a transcript of its calls and
 * port files instead of reaching hardware. Tests read the transcript line by line, filter it by
 * operation, or read the bytes written to one port. simulate can be called again within a test to
 * start over with other programmed results.
 */
#pragma once

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TestEnvironment.h"

#include "context/AppContext.h"
#include "devices/Devices.h"
#include "devices/PrintOutcome.h"
#include "devices/PrinterErrorReporter.h"
#include "devices/SimulatedDevice.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

namespace kivo {

// Lets gtest print a PrintOutcome. The arrays are indexed by the enum values, so their order must
// match the order of delivery and aftermath.
inline void PrintTo(const PrintOutcome &outcome, std::ostream *out)
{
    static const char *const deliveries[] = {"NotSent", "Printed", "DeviceFailure"};
    static const char *const aftermaths[] = {"", " + CloseScreen", " + EndProgram"};
    *out << deliveries[int(outcome.delivery)] << aftermaths[int(outcome.aftermath)];
}

} // namespace kivo

namespace kivo::test {

// Shorthand outcomes for comparisons. deviceFailure is the outcome of a print call that returned
// false.
inline const PrintOutcome printed = PrintOutcome::printed();
inline const PrintOutcome notSent = PrintOutcome::notSent();
inline const PrintOutcome deviceFailure = PrintOutcome::ofPrintCall(false);

// Records each printer error code instead of showing it.
class RecordingPrinterErrors final : public PrinterErrorReporter {
public:
    void showPrinterError(int code) override { codes << code; }
    QList<int> codes;
};

// A station whose libraries and ports are all the simulated device, in a temporary folder.
class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        environment.setProgramFolder(folder.path());
        simulate();
    }

    // Starts again with the simulated device answering the programmed results.
    void simulate(const QHash<QString, QList<int>> &results = {})
    {
        // Every maker library and every default port is set to the simulated device.
        // programmedResults maps an operation name to the results it should return.
        DeviceSettings settings;
        for (const auto &info : makerLibraries())
            settings.libraryFiles.insert(info.library, QString::fromLatin1(DeviceSettings::Simulated));
        settings.ports = DeviceSettings::defaultPorts();
        for (auto &device : settings.ports)
            device = QString::fromLatin1(DeviceSettings::Simulated);
        settings.spoolFolder = folder.filePath(QStringLiteral("spool"));
        settings.programmedResults = results;
        // Removes the transcript file of a previous simulation, so calls from an earlier run do
        // not remain in it.
        QFile::remove(settings.spoolFolder + QStringLiteral("/transcricao.txt"));
        useDevices(settings);
    }

    void useDevices(const DeviceSettings &settings)
    {
        // The new Devices replaces any earlier one. context holds a raw pointer to it, so the
        // pointer is updated here as well.
        devices = std::make_unique<Devices>(settings, printerErrors);
        context.devices = devices.get();
    }

    // The transcript's lines, in order.
    QStringList transcript() const
    {
        QFile file(devices->simulator().transcriptPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A missing transcript gives no lines, and SkipEmptyParts drops the empty piece after the
        // final newline.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QStringList callsOf(const char *operation) const
    {
        // Keeps lines that start with the operation name directly followed by "(", so a longer
        // name that begins the same way does not match.
        return transcript().filter(QRegularExpression(QStringLiteral("^%1\\(").arg(QLatin1String(operation))));
    }

    QByteArray portBytes(const QString &port) const
    {
        QFile file(devices->simulator().portFilePath(port));
        // A port that was never written gives empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedPrompt prompt;
    TestEnvironment environment;
    FixedClock clock;
    RecordingPrinterErrors printerErrors;
    std::unique_ptr<Devices> devices;
    // Declared after the members it points to, so those already exist when it is built. Its
    // devices field is filled in by useDevices.
    AppContext context{&prompt, &clock, &environment, nullptr, nullptr};
};

} // namespace kivo::test
