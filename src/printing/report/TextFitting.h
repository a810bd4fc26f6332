#pragma once

#include "ReportDocument.h"
#include "ReportPage.h"

#include <QRectF>

namespace kivo {

// Keeps a line of text whole (the payee, city and amount of a cheque). A text item marked
// fitText that does not fit its box takes the free room along its line, up to the next
// thing printed on that line or the page edge; when that is still too short, the font
// shrinks until the text fits, but never below the smallest legible size. A text that does
// not fit even then prints at that size cut to the characters that fit, and is marked cut,
// so that the clerk can be told before the cheque is printed. A box that runs into the next
// element is cut back to the free room, so a fitted text never prints over another.
class TextFitting {
public:
    // Space left before the next element, in millimetres.
    static constexpr double gapMm = 1.0;

    // A cheque is a legal document: the bank and the payee must read every character. At
    // 8 points a Courier letter is about 1.7 mm wide and 2 mm high, the smallest that a
    // matrix printer's dots or a laser's toner still draw with each stroke apart; smaller
    // letters run together and a name or an amount can be misread. A text set smaller in
    // its design keeps its own size.
    static constexpr double smallestLegiblePointSize = 8.0;

    static void apply(RenderedPage &page, const ReportPage &paper);

    // Where the item's text is inked on the page: the part of its box the text covers by its
    // alignment (the whole box for other items and for wrapped text).
    static QRectF inkRect(const RenderedItem &item);
};

} // namespace kivo
