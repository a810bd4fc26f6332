#pragma once

#include "ReportDocument.h"
#include "ReportPage.h"

#include <QRectF>

namespace kivo {

// Keeps a line of text whole (the payee, city and amount of a cheque). A text item marked
// fitText that does not fit its box takes the free room along its line, up to the next
// thing printed on that line or the page edge; when that is still too short, the font
// shrinks until the text fits. A box that runs into the next element is cut back to the
// free room, so a fitted text never prints over another.
class TextFitting {
public:
    // Space left before the next element, in millimetres.
    static constexpr double gapMm = 1.0;

    static void apply(RenderedPage &page, const ReportPage &paper);

    // Where the item's text is inked on the page: the part of its box the text covers by its
    // alignment (the whole box for other items and for wrapped text).
    static QRectF inkRect(const RenderedItem &item);
};

} // namespace kivo
