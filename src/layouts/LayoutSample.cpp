/*
 * Builds report designs that print sample cheque text at a layout's positions. measuresOf() reads
 * those positions from the layout row, using fixed fallbacks when a column is null. design()
 * places the eight sample labels on a page of the cheque's size. calibrationDesign() places the
 * same labels shifted by calibrationOffset on landscape A4, adding the cheque's outline and
 * millimetre rulers. Both designs share sampleLabels(), so the two printouts always agree on
 * positions.
 */
#include "LayoutSample.h"

#include "CachedTable.h"
#include "report/ReportFonts.h"

namespace kivo {

namespace {

// These are the fixed widths of the two lines of amount in words. The labels are clipped to them.
constexpr double WordsLine1Width = 142.875;
constexpr double WordsLine2Width = 157.427;
constexpr double LabelHeight = 5.027; // one line of Courier New 12

ReportFont sampleFont()
{
    ReportFont font;
    font.family = QStringLiteral("Courier New");
    font.pointSize = 12;
    return font;
}

// The text followed by asterisks until it reaches the width; the label clips the rest.
QString filledTo(QString text, double width)
{
    // The width is measured after each asterisk, so the result reaches or passes the width. Empty
    // text becomes asterisks only.
    while (ReportFonts::textWidth(sampleFont(), text) < width)
        text += QLatin1Char('*');
    return text;
}

// A label as wide as its text.
ReportElement textAt(const QString &text, double top, double left, const ReportFont &font, double height)
{
    ReportElement e;
    e.type = ElementType::Label;
    e.text = text;
    e.top = top;
    e.left = left;
    e.height = height;
    e.font = font;
    e.transparent = true;
    e.autoSize = true;
    // The width is taken from the font's measured text, so it matches the autoSize setting.
    e.width = ReportFonts::textWidth(font, text);
    return e;
}

ReportElement label(const QString &name, const QString &text, double top, double left,
                    double fixedWidth = 0)
{
    // Every sample label is one Courier line high. A fixed width turns off autoSize so the label
    // clips its text.
    ReportElement e = textAt(text, top, left, sampleFont(), LabelHeight);
    e.name = name;
    if (fixedWidth > 0) {
        e.autoSize = false;
        e.width = fixedWidth;
    }
    return e;
}

ReportElement line(double left, double top, double width, double height, LinePosition position)
{
    ReportElement e;
    e.type = ElementType::Line;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.lineWidth = 0.25;
    e.linePosition = position;
    return e;
}

ReportElement rulerNumber(int millimetres, double top, double left)
{
    ReportFont font;
    font.family = QStringLiteral("Arial");
    font.pointSize = 6;
    // Ruler numbers are 6 pt Arial, 3 mm high.
    return textAt(QString::number(millimetres), top, left, font, 3);
}

std::vector<ReportElement> sampleLabels(const ChequeLayout &layout, double offset)
{
    // Index n holds pair n+1, so top[1] is the words line and top[2] is the payee.
    const auto &top = layout.top;
    const auto &left = layout.left;
    // The offset moves every label by the same amount down and right. It is 0 on the cheque and
    // calibrationOffset on the calibration sheet.
    return {
        label(QStringLiteral("lblValor"), QStringLiteral("#100,00#"), offset + top[0], offset + left[0]),
        label(QStringLiteral("lblExtenso1"), filledTo(QStringLiteral("(cem reais)"), WordsLine1Width),
              offset + top[1], offset + left[1], WordsLine1Width),
        label(QStringLiteral("lblExtenso2"), filledTo(QString(), WordsLine2Width),
              offset + top[1] + layout.wordsLineSpacing, offset + left[2], WordsLine2Width),
        label(QStringLiteral("lblNome"), QStringLiteral("KORVANE S/A"), offset + top[2], offset + left[2]),
        label(QStringLiteral("lblCidade"), QStringLiteral("TARVELO"), offset + top[3], offset + left[3]),
        label(QStringLiteral("lblDia"), QStringLiteral("28"), offset + top[4], offset + left[4]),
        label(QStringLiteral("lblMes"), QStringLiteral("setembro"), offset + top[5], offset + left[5]),
        label(QStringLiteral("lblAno"), QStringLiteral("2006"), offset + top[6], offset + left[6]),
    };
}

// A null value gives the fallback; any other value is converted to double.
double valueOr(const CachedTable &table, const QString &column, double fallback)
{
    const QVariant value = table.value(column);
    return value.isNull() ? fallback : value.toDouble();
}

} // namespace

ChequeLayout LayoutSample::measuresOf(const CachedTable &layout)
{
    ChequeLayout measures;
    // A row with no positions set yields every label at 0,0.
    for (std::size_t i = 0; i < measures.top.size(); ++i) {
        measures.top[i] = valueOr(layout, QStringLiteral("TOP%1").arg(i + 1), 0);
        measures.left[i] = valueOr(layout, QStringLiteral("LEFT%1").arg(i + 1), 0);
    }
    measures.pageHeight = valueOr(layout, QStringLiteral("PAGEH"), 69);
    measures.pageWidth = valueOr(layout, QStringLiteral("PAGEW"), 176);
    measures.wordsLineSpacing = valueOr(layout, QStringLiteral("ESPACAOEXTENSO"), 5);
    return measures;
}

ReportTemplate LayoutSample::design(const ChequeLayout &layout)
{
    ReportTemplate design;
    design.name = QStringLiteral("Layout do Cheque");
    design.page.paperName = QStringLiteral("Personalizado");
    design.page.width = layout.pageWidth;
    design.page.height = layout.pageHeight;
    design.pageLimit = 1;
    // There is one Title band as tall as the page, and pageLimit keeps the print to a single page.
    design.addBand(BandType::Title, layout.pageHeight).elements = sampleLabels(layout, 0);
    return design;
}

ReportTemplate LayoutSample::calibrationDesign(const ChequeLayout &layout)
{
    constexpr double o = calibrationOffset;
    // With the offset of 15 and a width of 176, the cheque's right edge falls at 191 mm, which
    // fits within the 297 mm sheet.
    const double w = layout.pageWidth;
    const double h = layout.pageHeight;
    ReportTemplate design;
    design.name = QStringLiteral("Teste do Layout do Cheque");
    design.page.paperName = QStringLiteral("A4");
    design.page.width = 297; // landscape, so the widest cheque fits with its ruler
    design.page.height = 210;
    design.pageLimit = 1;
    ReportBand &band = design.addBand(BandType::Title, design.page.height);
    band.elements = sampleLabels(layout, o);

    // The outline of the cheque.
    band.elements.push_back(line(o, o, w, 0, LinePosition::Top));
    band.elements.push_back(line(o, o + h, w, 0, LinePosition::Top));
    band.elements.push_back(line(o, o, 0, h, LinePosition::Left));
    band.elements.push_back(line(o + w, o, 0, h, LinePosition::Left));
    // Ticks outside the outline: every millimetre, longer at 5, numbered at 10.
    for (int mm = 0; mm <= int(w); ++mm) {
        // Ticks are 4 mm long at multiples of 10, 2.5 mm at other multiples of 5, and 1.5 mm
        // elsewhere.
        const double length = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        band.elements.push_back(line(o + mm, o - length, 0, length, LinePosition::Left));
        // Zero is not numbered. The others sit 7.5 mm above the edge and 1.5 mm left of their
        // tick.
        if (mm % 10 == 0 && mm > 0)
            band.elements.push_back(rulerNumber(mm, o - 7.5, o + mm - 1.5));
    }
    for (int mm = 0; mm <= int(h); ++mm) {
        const double length = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        // The left ruler mirrors the top one: its ticks reach leftward from the left edge.
        band.elements.push_back(line(o - length, o + mm, length, 0, LinePosition::Top));
        if (mm % 10 == 0 && mm > 0)
            band.elements.push_back(rulerNumber(mm, o + mm - 1.5, o - 11));
    }
    return design;
}

} // namespace kivo
