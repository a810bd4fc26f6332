/*
 * Hands out the station's maker libraries and ports. The station settings decide, for each one,
 * between the simulated device, the bound real libraries, a Perto Chek driven by the program over
 * a serial port, and serial or file ports. The simulator, the bound libraries and the serial Perto
 * Chek are each created on first need and then shared by every later call. A station that never
 * asks for one never builds it.
 */
#include "Devices.h"

#include "BoundLibraries.h"
#include "FilePort.h"
#include "InputOutputError.h"
#include "SerialDevicePort.h"
#include "SerialPertoChek.h"
#include "SimulatedDevice.h"
#include "SimulatedPort.h"

#include <QFileInfo>

namespace kivo {

Devices::Devices(DeviceSettings settings, PrinterErrorReporter &printerErrors)
    : m_settings(std::move(settings)), m_printerErrors(printerErrors)
{
}

Devices::~Devices() = default;

SimulatedDevice &Devices::simulator()
{
    if (!m_simulator)
        m_simulator = std::make_unique<SimulatedDevice>(m_settings.spoolFolder, m_settings.programmedResults,
                                                        m_settings.simulatedAnswer);
    return *m_simulator;
}

MakerLibraries &Devices::libraries(MakerLibrary library)
{
    // A library file equal to the simulated word, in any letter case, goes to the simulator. Every
    // other library shares one BoundLibraries built from the same file map.
    if (m_settings.libraryFiles.value(library).compare(QLatin1String(DeviceSettings::Simulated),
                                                       Qt::CaseInsensitive) == 0)
        return simulator();
    if (!m_bound)
        m_bound = std::make_unique<BoundLibraries>(m_settings.libraryFiles);
    return *m_bound;
}

BematechLibrary &Devices::bematech() { return libraries(MakerLibrary::BemaDP32); }
ChronosLibrary &Devices::chronos() { return libraries(MakerLibrary::CHRON32); }
ImprecheqLibrary &Devices::imprecheq() { return libraries(MakerLibrary::Imprecheq); }
ShalterLibrary &Devices::shalter() { return libraries(MakerLibrary::dll32phi); }
NscheqLibrary &Devices::nscheq() { return libraries(MakerLibrary::nscheq); }
PertoChekSerialLibrary &Devices::pertoChekSerial()
{
    // Only when the pertochekser entry equals SerialPertoChek's word does the program drive the
    // printer itself over the station's ports. Otherwise it is bound like any other library.
    if (m_settings.libraryFiles.value(MakerLibrary::pertochekser)
            .compare(QLatin1String(SerialPertoChek::LibraryWord), Qt::CaseInsensitive)
        != 0)
        return libraries(MakerLibrary::pertochekser);
    if (!m_serialPertoChek)
        m_serialPertoChek = std::make_unique<SerialPertoChek>(m_settings.ports);
    return *m_serialPertoChek;
}
PertoChekParallelLibrary &Devices::pertoChekParallel() { return libraries(MakerLibrary::PertoChekPar); }

std::unique_ptr<Port> Devices::openPort(const QString &name, const SerialSettings &serial)
{
    // Names are matched trimmed and upper-cased, so " com1" finds COM1. The error message still
    // quotes the name as it was given.
    const QString portName = name.trimmed().toUpper();
    const auto device = m_settings.ports.constFind(portName);
    if (device == m_settings.ports.constEnd())
        throw InputOutputError::onPort(name, QStringLiteral("porta não configurada nesta estação"));
    if (device->compare(QLatin1String(DeviceSettings::Simulated), Qt::CaseInsensitive) == 0)
        return std::make_unique<SimulatedPort>(simulator(), portName);
    // A COM name mapped to a plain file (a capture) is written like any file.
    if (portName.startsWith(QLatin1String("COM")) && !QFileInfo(*device).isFile())
        return std::make_unique<SerialDevicePort>(portName, *device, serial);
    // LPT names, names that are neither COM nor LPT, and COM names mapped to a plain file all land
    // here as a FilePort.
    return std::make_unique<FilePort>(portName, *device);
}

} // namespace kivo
