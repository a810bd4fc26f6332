#pragma once

#include "ElementRef.h"
#include "report/ReportTemplate.h"

#include <QList>
#include <QRectF>
#include <optional>
#include <vector>

namespace kivo {

// Where the designer shows each band and element, in millimetres from the page's top-left
// corner. Bands stand one under the other from the top margin, in the order they print
// (title, page header, group headers, detail, group footers, page footer, summary).
class DesignLayout {
public:
    explicit DesignLayout(const ReportTemplate &design);

    const std::vector<int> &bandOrder() const { return m_order; }
    QRectF bandRect(int band) const;
    QRectF elementRect(ElementRef ref) const;
    // The page, made longer when the bands do not fit on it.
    QSizeF canvasSize() const;

    // The topmost element under the point.
    std::optional<ElementRef> elementAt(QPointF mm) const;
    int bandAt(QPointF mm) const;
    QList<ElementRef> elementsIn(const QRectF &mm) const;

    static QString bandCaption(BandType type);

private:
    const ReportTemplate &m_design;
    std::vector<int> m_order;
    std::vector<double> m_bandTop; // by band index
};

} // namespace kivo
