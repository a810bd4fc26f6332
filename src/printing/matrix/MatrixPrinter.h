#pragma once

#include "MatrixPrinterSetup.h"
#include "MatrixSink.h"
#include "RawSystemPrinter.h"

#include <QByteArray>

namespace kivo {

class MatrixPortWriter;
struct EscPCommandSet;

// The program's matrix sink: shows the preview window when the job asks for it, and prints
// the page's bytes to the port or as a raw job to the system printer.
class MatrixPrinter final : public MatrixSink {
public:
    explicit MatrixPrinter(MatrixPortWriter &ports, RawSystemPrinter systemPrinter = RawSystemPrinter());

    void deliver(const MatrixPage &page, const MatrixDelivery &delivery) override;
    void print(const MatrixPage &page, MatrixDelivery::Route route);

    MatrixPrinterSetup &setup() { return m_setup; }
    EscPCommandSet commandSet() const;

private:
    MatrixPortWriter &m_ports;
    RawSystemPrinter m_systemPrinter;
    MatrixPrinterSetup m_setup;
};

} // namespace kivo
