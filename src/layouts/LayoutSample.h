#pragma once

#include "report/ChequeLayout.h"
#include "report/ReportTemplate.h"

namespace kivo {

class CachedTable;

// The sample cheque of the layout editor: eight labels in Courier New 12 at the layout's
// positions, on a page of the cheque's size.
class LayoutSample {
public:
    // The layout as the current row of cdsLayoutChq holds it, saved or not; empty page
    // values read as 69, 176 and 5, empty positions as 0.
    static ChequeLayout measuresOf(const CachedTable &layout);

    static ReportTemplate design(const ChequeLayout &layout);

    // The sample on plain A4 paper, with the cheque's outline and a millimetre ruler along
    // its top and left edges, to lay over a blank cheque and see how far each item is off.
    static ReportTemplate calibrationDesign(const ChequeLayout &layout);

    // Where the cheque's top-left corner lies on the calibration sheet, in millimetres.
    static constexpr double calibrationOffset = 15;
};

} // namespace kivo
