/*
 * Derives the serial port and the adjusted-report choice from the option fields.
 */
#include "PrinterOptions.h"

namespace kivo {

int PrinterOptions::serialPortNumber() const
{
    // Item 0..5 gives 1..6. An item of -1 or any other value gives 1.
    return RgPortaSerial >= 0 && RgPortaSerial <= 5 ? RgPortaSerial + 1 : 1;
}

QString PrinterOptions::serialPortName() const
{
    return QStringLiteral("COM%1").arg(serialPortNumber());
}

bool PrinterOptions::printsAdjustedReport() const
{
    return (printerKind == PrinterKind::Matricial || printerKind == PrinterKind::Slip) && cheqLayout;
}

} // namespace kivo
