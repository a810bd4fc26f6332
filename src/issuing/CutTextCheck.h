#pragma once

#include "report/ReportDocument.h"

namespace kivo {

class Prompt;

// Before a cheque goes to its page report. A cheque is a legal document: a payee or a city
// that would print cut, even at the smallest legible size, goes out only when the clerk
// says so, never silently.
class CutTextCheck {
public:
    // True when every text of the pages prints whole, or when the clerk, told which fields
    // would be cut, answers Yes (No is the default).
    static bool accepted(const ReportDocument &pages, Prompt &prompt);
};

} // namespace kivo
