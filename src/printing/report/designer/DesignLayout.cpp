/*
 * Works out, from one ReportTemplate, where the designer draws each band and element, in
 * millimetres from the page's top-left corner. The constructor stable-sorts band indexes by type,
 * so bands of the same type keep their template order, then stacks them from the top margin.
 * m_bandTop is indexed by band index, not by position in the order. A layout keeps a reference to
 * the template and reads it on every call, so callers build a fresh one after each change.
 */
#include "DesignLayout.h"

#include <algorithm>
#include <numeric>

namespace kivo {

DesignLayout::DesignLayout(const ReportTemplate &design) : m_design(design), m_bandTop(design.bands.size())
{
    m_order.resize(design.bands.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](int a, int b) { return design.bands[a].type < design.bands[b].type; });
    // For example, a top margin of 10 and bands of heights 20 and 15 in print order give tops of
    // 10 and 30.
    double y = design.page.margins.top;
    for (int band : m_order) {
        m_bandTop[band] = y;
        y += design.bands[band].height;
    }
}

QRectF DesignLayout::bandRect(int band) const
{
    const ReportPage &page = m_design.page;
    return {page.margins.left, m_bandTop[band], page.width - page.margins.left - page.margins.right,
            m_design.bands[band].height};
}

QRectF DesignLayout::elementRect(ElementRef ref) const
{
    const ReportElement &e = m_design.bands[ref.band].elements[ref.element];
    // Element coordinates are stored relative to their band's top and the left margin.
    return {m_design.page.margins.left + e.left, m_bandTop[ref.band] + e.top, e.width, e.height};
}

QSizeF DesignLayout::canvasSize() const
{
    // Both margins plus every band. For example, a page 297 high with margins of 10 and 10 and
    // bands totalling 300 gives a canvas 320 high.
    double bottom = m_design.page.margins.top + m_design.page.margins.bottom;
    for (const auto &band : m_design.bands)
        bottom += band.height;
    return {m_design.page.width, std::max(m_design.page.height, bottom)};
}

std::optional<ElementRef> DesignLayout::elementAt(QPointF mm) const
{
    // Later bands and later elements are drawn over earlier ones.
    for (auto band = m_order.rbegin(); band != m_order.rend(); ++band) {
        const auto &elements = m_design.bands[*band].elements;
        for (int i = int(elements.size()) - 1; i >= 0; --i) {
            // Lines may be thin: half a millimetre around any box still hits it.
            if (elementRect({*band, i}).adjusted(-0.5, -0.5, 0.5, 0.5).contains(mm))
                return ElementRef{*band, i};
        }
    }
    return std::nullopt;
}

int DesignLayout::bandAt(QPointF mm) const
{
    for (int band : m_order) {
        const QRectF r = bandRect(band);
        // The range is half-open at the bottom, so a point on a boundary belongs to the lower
        // band. The result is -1 in a margin or below the last band.
        if (mm.y() >= r.top() && mm.y() < r.bottom())
            return band;
    }
    return -1;
}

QList<ElementRef> DesignLayout::elementsIn(const QRectF &mm) const
{
    QList<ElementRef> refs;
    for (int band : m_order)
        for (int i = 0; i < int(m_design.bands[band].elements.size()); ++i)
            if (elementRect({band, i}).adjusted(-0.01, -0.01, 0.01, 0.01).intersects(mm))
                refs.append({band, i});
    return refs;
}

QString DesignLayout::bandCaption(BandType type)
{
    switch (type) {
    case BandType::Title: return QStringLiteral("Título");
    case BandType::PageHeader: return QStringLiteral("Cabeçalho");
    case BandType::GroupHeader: return QStringLiteral("Cabeçalho de grupo");
    case BandType::Detail: return QStringLiteral("Detalhe");
    case BandType::GroupFooter: return QStringLiteral("Rodapé de grupo");
    case BandType::PageFooter: return QStringLiteral("Rodapé");
    case BandType::Summary: return QStringLiteral("Sumário");
    }
    // Reached only for a value outside the listed band types.
    return {};
}

} // namespace kivo
