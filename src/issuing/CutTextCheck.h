#pragma once

#include "PrinterKind.h"
#include "protocols/ChequeFaceLimits.h"
#include "report/ReportDocument.h"

namespace kivo {

class Prompt;

// Before a cheque goes to its printer. A cheque is a legal document: a payee or a city that
// would print cut, on a page even at the smallest legible size or on a device by the widths
// its protocol sends, goes out only when the clerk says so, never silently.
class CutTextCheck {
public:
    // True when every text of the pages prints whole, or when the clerk, told which fields
    // would be cut, answers Yes (No is the default).
    static bool accepted(const ReportDocument &pages, Prompt &prompt);
    // The same for a printer whose protocol cuts the fields given (fieldsCutByPrinter).
    static bool accepted(PrinterKind kind, const QList<CutField> &fields, Prompt &prompt);

    // What the printer's protocol cuts, said beside the preview and in the question.
    static QString deviceCutText(PrinterKind kind, const QList<CutField> &fields);
};

} // namespace kivo
