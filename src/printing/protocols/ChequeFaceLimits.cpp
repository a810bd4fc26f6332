/*
 * Tells the screen what the printers that fill the cheque face themselves would do to its texts:
 * which of the payee and the city their protocols cut, and how much room their own amount-in-words
 * lines have. The cut widths are the same Menno and Perto Chek constants their command builders
 * use. The caption helper gives the printer kind's name without its trailing marker.
 */
#include "ChequeFaceLimits.h"

#include "ChequeFaceFields.h"
#include "PertoChekCommands.h"

namespace kivo {

namespace {

struct FieldWidths {
    int payee;
    int city;
};

// The widths of the printers whose protocol cuts the payee and the city.
std::optional<FieldWidths> protocolWidths(PrinterKind kind)
{
    switch (kind) {
    case PrinterKind::Menno: return FieldWidths{mennoPayeeWidth, mennoCityWidth};
    case PrinterKind::PertoChek: return FieldWidths{pertoPayeeWidth, pertoCityWidth};
    default: return std::nullopt;
    }
}

// The 54 and 60 characters of the standard form's two words lines, as derived in the header.
constexpr AmountLinesRoom standardFormLines{54, 60};

} // namespace

QList<CutField> fieldsCutByPrinter(PrinterKind kind, const ChequeData &data)
{
    const std::optional<FieldWidths> widths = protocolWidths(kind);
    if (!widths)
        return {};
    QList<CutField> cut;
    // A text is listed only when it is longer than the width, so a text of exactly the width is
    // not reported. Each entry carries the first width characters as the printed text.
    const auto check = [&cut](const char *caption, const QString &text, int width) {
        if (text.size() > width)
            cut.append({QString::fromLatin1(caption), width, text.left(width)});
    };
    check("Favorecido", data.payee, widths->payee);
    check("Cidade", data.city, widths->city);
    return cut;
}

std::optional<AmountLinesRoom> deviceAmountLinesRoom(PrinterKind kind)
{
    switch (kind) {
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
    case PrinterKind::Laser:
        return std::nullopt;
    case PrinterKind::PertoChek:
        // The first line shrinks in proportion to the narrower payee line: a payee width of 50
        // gives 54 * 50 / 60 = 45 by integer division.
        return AmountLinesRoom{standardFormLines.line1 * pertoPayeeWidth / standardFormLines.line2,
                               pertoPayeeWidth};
    case PrinterKind::Menno:
        // With the Menno's payee width of 60 this gives 54 * 60 / 60 = 54 and 60, the standard
        // form's own lines.
        return AmountLinesRoom{standardFormLines.line1 * mennoPayeeWidth / standardFormLines.line2,
                               mennoPayeeWidth};
    case PrinterKind::Bematech:
    case PrinterKind::Sotomaq:
    case PrinterKind::Chronos:
    case PrinterKind::Elgin:
    case PrinterKind::Shalter:
        return standardFormLines;
    }
    // Reached only for a kind not listed in the switch.
    return std::nullopt;
}

QString printerCaption(PrinterKind kind)
{
    QString caption = QString::fromUtf8(printerKindInfo(kind).caption);
    // Only one trailing asterisk is removed from the stored caption.
    if (caption.endsWith(u'*'))
        caption.chop(1);
    return caption;
}

} // namespace kivo
