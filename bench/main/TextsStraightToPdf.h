#pragma once

// The floor of a printed run of pages: every text of the pages drawn straight with QPainter on
// a QPdfWriter at 1 200 dpi, in its font, at its baseline at the place the engine gave it, one
// page after another: nothing laid out, fitted, measured, clipped or looked up.
#include "report/ReportDocument.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kivo::bench {

inline void drawTextsStraightToPdf(const ReportDocument &run, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(run.page.size(), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    const double dotsPerMm = writer.resolution() / 25.4;
    for (qsizetype i = 0; i < run.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const RenderedItem &item : run.pages[i].items) {
            if (item.kind != RenderedItem::Kind::Text)
                continue;
            QFont font(item.font.family);
            font.setPointSizeF(item.font.pointSize);
            painter.setFont(font);
            painter.drawText(QPointF(item.rect.left() * dotsPerMm, item.rect.bottom() * dotsPerMm), item.text);
        }
    }
}

} // namespace kivo::bench
