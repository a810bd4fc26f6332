#pragma once

#include <QString>

namespace kivo {

// The printer set-up of the matrix engine, changed from its preview window.
struct MatrixPrinterSetup {
    bool customModel = false; // "Modelo Personalizado - (Epson)" instead of the Epson codes
    QString port = QStringLiteral("LPT1");
    QString systemPrinter;    // empty: the system's default printer
};

} // namespace kivo
