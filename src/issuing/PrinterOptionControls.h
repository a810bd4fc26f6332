#pragma once

#include "ControlStates.h"
#include "options/PrinterOptions.h"

namespace kivo {

// Which control of the issuing screen holds each printer option, and the options read from
// and written to a snapshot of those controls. The mode (which document the cheque comes
// from) is read here; it is chosen by the screen, whose mode buttons show their group.
// The form feeds (formsLF) are no control.
class PrinterOptionControls {
public:
    static const QStringList &controls();
    static PrinterOptions read(const ControlStates &states);
    static void write(const PrinterOptions &options, ControlStates &states);
};

} // namespace kivo
