#pragma once

#include "DeviceSettings.h"
#include "SerialSettings.h"

#include <memory>

namespace kivo {

class BematechLibrary;
class BoundLibraries;
class ChronosLibrary;
class ImprecheqLibrary;
class MakerLibraries;
class NscheqLibrary;
class PertoChekParallelLibrary;
class PertoChekSerialLibrary;
class Port;
class PrinterErrorReporter;
class SerialPertoChek;
class ShalterLibrary;
class SimulatedDevice;

// The station's printing devices: the seven makers' libraries and the COM and LPT ports,
// each either the real one or the simulated device, as the station settings say; the serial
// Perto Chek may also be driven by the program itself on one of the station's ports.
class Devices {
public:
    Devices(DeviceSettings settings, PrinterErrorReporter &printerErrors);
    ~Devices();
    Devices(const Devices &) = delete;
    Devices &operator=(const Devices &) = delete;

    BematechLibrary &bematech();
    ChronosLibrary &chronos();
    ImprecheqLibrary &imprecheq();
    ShalterLibrary &shalter();
    NscheqLibrary &nscheq();
    PertoChekSerialLibrary &pertoChekSerial();
    PertoChekParallelLibrary &pertoChekParallel();

    // Opens a port by its name ("COM1".."COM6", "LPT1".."LPT4" or another name the station
    // defines). A COM port on a serial device opens at the given speed and framing; anything
    // else is written as a file. Throws InputOutputError when it cannot be opened, and for a
    // name the station does not define (a typed name never becomes an arbitrary file path).
    std::unique_ptr<Port> openPort(const QString &name, const SerialSettings &serial = {});

    PrinterErrorReporter &printerErrors() { return m_printerErrors; }

    // The simulated device (created on first use), whose transcript tests and staff read.
    SimulatedDevice &simulator();

    const DeviceSettings &settings() const { return m_settings; }

private:
    MakerLibraries &libraries(MakerLibrary library);

    DeviceSettings m_settings;
    PrinterErrorReporter &m_printerErrors;
    std::unique_ptr<BoundLibraries> m_bound;
    std::unique_ptr<SimulatedDevice> m_simulator;
    std::unique_ptr<SerialPertoChek> m_serialPertoChek;
};

} // namespace kivo
