/*
 * Turns a layout row's stored size and spacing into the page format that a MatrixJob prints on.
 */
#include "PersonalizedLayout.h"

namespace kivo {

namespace {
constexpr int DefaultLines = 20;
constexpr int DefaultColumns = 80;
} // namespace

MatrixPageFormat PersonalizedLayout::pageFormat() const
{
    MatrixPageFormat format;
    // Only the exact text "Seis" gives 6; empty or other values give 8.
    format.linesPerInch = LPP == QStringLiteral("Seis") ? 6 : 8;
    format.lines = QTDL > 0 ? QTDL : DefaultLines;
    format.columns = QTDC > 0 ? QTDC : DefaultColumns;
    format.pitch = MatrixPitch::Cpi10;
    return format;
}

} // namespace kivo
