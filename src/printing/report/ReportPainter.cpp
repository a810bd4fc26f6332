/*
 * Draws rendered report pages on Qt paint devices: printers, PDF writers and images. paintPage
 * scales the painter so that item rectangles, held in millimetres and turned by units() into
 * hundredths of a millimetre, land on device dots. It then draws each item by kind; text takes a
 * direct baseline path when it can, and otherwise a clipped, possibly rotated layout. printPages
 * sets the device's page from the report's paper, opens the painter and draws the listed pages in
 * order, adding a copy mark when one is given and reporting after each page. print, writePdf and
 * pageImage choose the device and the pages and hand the work to printPages or paintPage.
 */
#include "ReportPainter.h"

#include "files/FileWriter.h"
#include "PageMemoryKept.h"
#include "PaperBin.h"
#include "ReportFonts.h"
#include "SentPages.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QFontMetricsF>
#include <QPrinter>

#include <algorithm>

namespace kivo {

namespace {

constexpr double u = ReportFonts::unitsPerMm;

// Millimetres to drawing units: a 12.5 mm left edge becomes 1250.
QRectF units(const QRectF &mm)
{
    return {mm.left() * u, mm.top() * u, mm.width() * u, mm.height() * u};
}

int qtAlignment(ElementAlignment alignment)
{
    switch (alignment) {
    case ElementAlignment::Center: return Qt::AlignHCenter;
    case ElementAlignment::Right: return Qt::AlignRight;
    case ElementAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

// A single line laid from the left that fits its box is drawn at its baseline: it needs no
// clipping and no text layout, which is most of what a page of cheques costs to draw.
bool drawPlainLine(QPainter &painter, const RenderedItem &item, const QRectF &box)
{
    // Wrapping, rotation, and centred or right alignment all need Qt's text layout, so these items
    // fall through to the full path.
    if (item.wordWrap || item.rotation != 0 || item.alignment != ElementAlignment::Left)
        return false;
    const double ascent = ReportFonts::ascent(item.font) * u;
    const double height = ascent + ReportFonts::descent(item.font) * u;
    // Up to 1 mm (u units) of overrun is allowed, the same margin the clip in paintText adds on
    // each side. A 50 mm box therefore takes text up to 51 mm wide this way.
    if (ReportFonts::textWidth(item.font, item.text) * u > box.width() + u || height > box.height())
        return false;
    painter.setFont(ReportFonts::font(item.font));
    painter.setPen(Qt::black);
    // The baseline sits one ascent below the box top, where AlignTop layout would put the first
    // line.
    painter.drawText(QPointF(box.left(), box.top() + ascent), item.text);
    return true;
}

void paintText(QPainter &painter, const RenderedItem &item)
{
    const QRectF box = units(item.rect);
    // The white fill comes first because items are drawn in order, so an opaque item hides
    // whatever earlier items drew under it.
    if (item.opaque)
        painter.fillRect(box, Qt::white);
    if (drawPlainLine(painter, item, box))
        return;
    painter.save();
    QRectF textBox = box;
    // After moving the origin to the bottom-left corner and turning by -90 degrees, the box's
    // height becomes the line length. A box 10 mm wide and 40 mm tall lays text along 40 mm, 10 mm
    // high.
    if (item.rotation == 90) {
        // Turned a quarter anticlockwise: the text runs from the bottom of the box upwards.
        painter.translate(box.left(), box.bottom());
        painter.rotate(-90);
        textBox = QRectF(0, 0, box.height(), box.width());
    }
    painter.setFont(ReportFonts::font(item.font));
    painter.setPen(Qt::black);
    const int flags = qtAlignment(item.alignment) | Qt::AlignTop |
                      (item.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    // The clip is widened by 1 mm left and right but not vertically, so wrapped text that
    // overflows the box is cut at its top and bottom edges.
    painter.setClipRect(textBox.adjusted(-u, 0, u, 0));
    painter.drawText(textBox, flags, item.text);
    painter.restore();
}

void paintImage(QPainter &painter, const RenderedItem &item)
{
    QRectF box = units(item.rect);
    // The image keeps its proportions and is anchored at the top-left corner: a 400×200 picture in
    // a 50×50 mm box fills 50×25 mm.
    if (!item.stretch) {
        QSizeF size = QSizeF(item.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        box = QRectF(box.topLeft(), size);
    }
    painter.drawImage(box, item.image);
}

QPageLayout pageLayout(const ReportDocument &document)
{
    const QSizeF size = document.page.size();
    // QPageSize is given the portrait form and the orientation carries the turn, so a 297×210 mm
    // report becomes a 210×297 page in landscape. ExactMatch keeps a custom size rather than
    // snapping it to a standard paper.
    const bool landscape = size.width() > size.height();
    const QPageSize pageSize(landscape ? size.transposed() : size, QPageSize::Millimeter,
                             document.page.paperName, QPageSize::ExactMatch);
    return QPageLayout(pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

// Large, along the page's longer side and over everything printed on it, so that no part of
// the page can pass for the original.
void paintCopyMark(QPainter &painter, const QSizeF &pageMm, double dotsPerMm, const QString &mark)
{
    // Sizes from here on are in device dots, because the painter is used at the device's own
    // scale.
    const QSizeF page = pageMm * dotsPerMm;
    const bool upright = page.height() > page.width();
    const double length = std::max(page.width(), page.height());
    const double breadth = std::min(page.width(), page.height());
    QFont font = ReportFonts::font(ReportFont{});
    font.setBold(true);
    // The mark starts at a third of the page's shorter side and shrinks to fit 90% of the longer
    // side. A text 3000 dots wide on a 2000-dot side is scaled by 1800/3000 = 0.6.
    font.setPixelSize(std::max(1, int(breadth / 3)));
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(mark);
    if (width > length * 0.9)
        font.setPixelSize(std::max(1, int(font.pixelSize() * length * 0.9 / width)));
    painter.save();
    painter.translate(page.width() / 2, page.height() / 2);
    // On a portrait page the mark is turned so that it runs along the longer, vertical side. The
    // text rectangle is centred on the page's middle.
    if (upright)
        painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(QRectF(-length / 2, -breadth / 2, length, breadth), Qt::AlignCenter, mark);
    painter.restore();
}

} // namespace

void ReportPainter::paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One drawing unit becomes dotsPerMm / u dots: at 600 dpi (about 23.6 dots per mm), each
    // hundredth of a millimetre is about 0.236 dots.
    painter.scale(dotsPerMm / u, dotsPerMm / u);
    for (const auto &item : page.items) {
        switch (item.kind) {
        case RenderedItem::Kind::Text:
            paintText(painter, item);
            break;
        case RenderedItem::Kind::Line:
            // Points to drawing units: 0.75 pt is 0.2646 mm, or about 26.5 units.
            painter.setPen(QPen(Qt::black, item.lineWidth * 25.4 / 72.0 * u));
            // The line runs corner to corner of the item's rectangle, so a rectangle of zero
            // height gives a horizontal line.
            painter.drawLine(units(item.rect).topLeft(), units(item.rect).bottomRight());
            break;
        case RenderedItem::Kind::Image:
            paintImage(painter, item);
            break;
        }
    }
    painter.restore();
}

bool ReportPainter::print(const ReportDocument &document, QPagedPaintDevice &device,
                         const std::function<bool(int done, int total)> &pageDone)
{
    // Uses the page list that SentPages::all builds for the document's page count. The drawn-page
    // count is reduced to success or failure.
    return printPages(document, device, SentPages::all(int(document.pages.size())).pages, pageDone).has_value();
}

std::optional<int> ReportPainter::printPages(const ReportDocument &document, QPagedPaintDevice &device,
                                             const QList<int> &pages,
                                             const std::function<bool(int done, int total)> &pageDone,
                                             const QString &copyMark)
{
    // The layout is set before the painter begins, so the first page already has the report's
    // paper.
    device.setPageLayout(pageLayout(document));
    const PageMemoryKept memoryKept;
    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;
    // The horizontal resolution is used for both axes.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    int drawn = 0;
    for (const int page : pages) {
        // begin() has already opened the first page; calling newPage before it would leave a blank
        // leading page.
        if (drawn > 0)
            device.newPage();
        // Each listed index must exist in document.pages.
        paintPage(painter, document.pages.at(page), dotsPerMm);
        if (!copyMark.isEmpty())
            paintCopyMark(painter, document.page.size(), dotsPerMm, copyMark);
        ++drawn;
        // A page is counted before pageDone is asked, so the page on which it answered false is
        // included in the returned count.
        if (pageDone && !pageDone(drawn, int(pages.size())))
            break;
    }
    // A failure to end the painting gives no count, even when pages were drawn.
    if (!painter.end())
        return std::nullopt;
    return drawn;
}

void ReportPainter::writePdf(const ReportDocument &document, const QString &path, const QString &copyMark)
{
    // Into a temporary file renamed when complete: a PDF cut short never takes the name.
    FileWriter::write(path, [&document, &copyMark](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("KIVO"));
        writer.setTitle(document.title);
        // No progress callback is passed, so every page is drawn. FileWriter is told whether the
        // painting succeeded.
        return printPages(document, writer, SentPages::all(int(document.pages.size())).pages, {}, copyMark)
            .has_value();
    });
}

QImage ReportPainter::pageImage(const ReportDocument &document, int page, double dotsPerInch)
{
    const double dotsPerMm = dotsPerInch / 25.4;
    // The image size comes from the paper at the given resolution: A4 at 150 dpi is 1240×1754
    // pixels.
    QImage image(qRound(document.page.width * dotsPerMm), qRound(document.page.height * dotsPerMm),
                 QImage::Format_RGB32);
    // Dots per metre are dots per millimetre times 1000, about 5906 at 150 dpi.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, document.pages.at(page), dotsPerMm);
    return image;
}

void ReportPainter::setupPrinter(const ReportDocument &document, QPrinter &printer)
{
    // Full-page mode puts the origin at the paper's edge, which matches the zero margins of the
    // page layout.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document));
    printer.setDocName(document.title);
    PaperBin::apply(document.page.bin, printer);
}

} // namespace kivo
