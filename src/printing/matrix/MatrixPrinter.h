#pragma once

#include "MatrixPrinterSetup.h"
#include "MatrixSink.h"
#include "RawSystemPrinter.h"

#include <QByteArray>

namespace kivo {

class Devices;
struct EscPCommandSet;

// The program's matrix sink: shows the preview window when the job asks for it, and prints
// the page's bytes to a port of the station's devices or as a raw job to a system printer.
// A job meant for the print manager goes to the printer chosen in the preview's set-up, else
// to the station's matrix printer ([Cheque] PortaMatrix of its station file); a port name
// there, or no printer at all, sends it to that port or the set-up's port instead.
class MatrixPrinter final : public MatrixSink {
public:
    explicit MatrixPrinter(Devices &devices, RawSystemPrinter systemPrinter = RawSystemPrinter());

    // Sent when printed, straight away or from the preview.
    JobResult deliver(const MatrixPage &page, const MatrixDelivery &delivery) override;
    // Throws InputOutputError when the port cannot be opened or written, Error when the
    // system printer refuses the job or the system has no print command.
    void print(const MatrixPage &page, MatrixDelivery::Route route);

    MatrixPrinterSetup &setup() { return m_setup; }
    EscPCommandSet commandSet() const;

private:
    QString stationPrinter() const;

    Devices &m_devices;
    RawSystemPrinter m_systemPrinter;
    MatrixPrinterSetup m_setup;
};

} // namespace kivo
