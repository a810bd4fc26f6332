/*
 * Draws the design for the canvas by printing each band on its own with the sample data and moving
 * the printed items to where the layout places that band. Each element is renamed to its index
 * before printing, so each drawn item can be traced back to its element and given its real name
 * again. Text that printed empty gets a bracketed placeholder instead.
 */
#include "DesignPreview.h"

#include "DesignLayout.h"
#include "report/ReportRenderer.h"

namespace kivo {

namespace {

// A report of the band alone, printed once as a title on an endless page without margins.
ReportTemplate bandAlone(const ReportTemplate &design, const ReportBand &band)
{
    ReportTemplate single;
    single.mainPipeline = design.mainPipeline;
    single.page.width = design.page.width;
    // The page is 10000 taller than the band, so the band always fits on the first page. Clearing
    // the margins makes items come out relative to the band's top-left corner.
    single.page.height = band.height + 10000;
    single.page.margins = {};
    ReportBand &title = single.addBand(BandType::Title, band.height);
    title.elements = band.elements;
    // Elements renamed to their index, to find which element each drawn item came from.
    for (int i = 0; i < int(title.elements.size()); ++i)
        title.elements[i].name = QString::number(i);
    return single;
}

QString placeholder(const ReportElement &e)
{
    switch (e.type) {
    case ElementType::DataField:
    case ElementType::Memo:
    // A field VALOR shows as "[VALOR]"; with no field there is nothing to show.
    case ElementType::Sum: return e.field.isEmpty() ? QString() : QStringLiteral("[%1]").arg(e.field);
    case ElementType::SystemVariable: return QStringLiteral("[%1]").arg(e.variable);
    default: return {};
    }
}

} // namespace

RenderedPage DesignPreview::render(const ReportTemplate &design, const DesignLayout &layout, const ReportData &sample,
                                   const QDateTime &printTime)
{
    RenderedPage out;
    for (int band : layout.bandOrder()) {
        const ReportBand &source = design.bands[band];
        const ReportDocument document = ReportRenderer(bandAlone(design, source), sample, printTime).render();
        if (document.pages.isEmpty())
            continue;
        const QPointF origin = layout.bandRect(band).topLeft();
        for (RenderedItem item : document.pages.first().items) {
            // This is the index that bandAlone wrote as the name, pointing into this band's
            // elements.
            const int index = item.name.toInt();
            const ReportElement &e = source.elements[index];
            item.name = e.name;
            item.rect.translate(origin);
            if (item.kind == RenderedItem::Kind::Text && item.text.isEmpty()) {
                item.text = placeholder(e);
                if (e.autoSize) // sized to nothing: show its box instead
                    item.rect = layout.elementRect({band, index});
            }
            out.items.append(std::move(item));
        }
    }
    return out;
}

} // namespace kivo
