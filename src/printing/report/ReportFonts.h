#pragma once

#include "ReportElement.h"

#include <QFont>

namespace kivo {

// Fonts of the report engine. Drawing happens in hundredths of a millimetre, so fonts
// are sized in those units and text measures the same on every device.
class ReportFonts {
public:
    static constexpr double unitsPerMm = 100.0;

    // Maps the fonts of the suite's layouts to installed ones with the same metrics
    // (Courier New -> Liberation Mono, ...). Safe to call more than once.
    static void installSubstitutions();

    // The font sized for a painter scaled to hundredths of a millimetre.
    static QFont font(const ReportFont &font);

    // Width of a single line of text, in millimetres.
    static double textWidth(const ReportFont &font, const QString &text);
    // Height of the font above its baseline, in millimetres.
    static double ascent(const ReportFont &font);
    // Depth of the font below its baseline, in millimetres.
    static double descent(const ReportFont &font);
};

} // namespace kivo
