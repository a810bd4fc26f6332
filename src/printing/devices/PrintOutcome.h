#pragma once

namespace kivo {

// How a printing routine left things, for the print command to go on.
enum class PrintOutcome {
    Printed,     // the cheque went to the printer (as far as the printer told)
    Failed,      // a failure was reported to the user; nothing more to print
    CloseScreen, // a command could not be sent: the issuing screen closes afterwards
    EndProgram,  // the serial port could not be opened: the program ends
    NotSent,     // nothing reached the printer: a check stopped it, the preview was closed
                 // without printing, or it was only a test print
};

} // namespace kivo
