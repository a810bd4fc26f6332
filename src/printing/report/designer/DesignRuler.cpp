/*
 * Paints a millimetre scale beside the canvas and repaints whenever the canvas reports a change of
 * view. Each paint finds where the page's millimetre 0 lands on the ruler, then draws a tick for
 * each millimetre in view, with longer ticks at every 5 and 10.
 */
#include "DesignRuler.h"

#include "DesignCanvas.h"

#include <QPainter>
#include <cmath>

namespace kivo {

DesignRuler::DesignRuler(Qt::Orientation orientation, DesignCanvas &canvas, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_canvas(canvas)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("rulerHorizontal") : QStringLiteral("rulerVertical"));
    if (orientation == Qt::Horizontal)
        setFixedHeight(thicknessPx);
    else
        setFixedWidth(thicknessPx);
    connect(&canvas, &DesignCanvas::viewChanged, this, qOverload<>(&QWidget::update));
}

void DesignRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPointSizeF(6.5);
    painter.setFont(small);
    const bool across = m_orientation == Qt::Horizontal;
    // Where millimetre 0 of the page falls on this ruler, wherever the canvas is scrolled.
    const QPoint zero = mapFromGlobal(m_canvas.mapToGlobal(m_canvas.toPixels({0, 0}).toPoint()));
    const double origin = across ? zero.x() : zero.y();
    const double length = across ? width() : height();
    const double perMm = m_canvas.pixelsPerMm();
    const int labelEvery = perMm >= 3 ? 10 : 50;
    // These are the millimetres in view. For example, with origin 30 px, 4 px per mm and a ruler
    // 400 px long, they run from floor(-7.5) = -8 to ceil(92.5) = 93.
    const int first = int(std::floor(-origin / perMm));
    const int last = int(std::ceil((length - origin) / perMm));
    for (int mm = first; mm <= last; ++mm) {
        // Below 2 px per mm only every fifth millimetre is drawn, so the ticks do not run
        // together.
        if (perMm < 2 && mm % 5 != 0)
            continue;
        const double at = origin + mm * perMm;
        // Ticks are 22 px at each 10 mm, 11 px at each 5 mm and 5 px otherwise. The modulo also
        // works for negative millimetres, since -10 % 10 is 0.
        const int tick = mm % 10 == 0 ? thicknessPx : mm % 5 == 0 ? thicknessPx / 2 : thicknessPx / 4;
        if (across)
            painter.drawLine(QPointF(at, thicknessPx - tick), QPointF(at, thicknessPx));
        else
            painter.drawLine(QPointF(thicknessPx - tick, at), QPointF(thicknessPx, at));
        if (mm % labelEvery == 0) {
            const QString label = QString::number(mm);
            if (across)
                painter.drawText(QPointF(at + 2, 9), label);
            else
                painter.drawText(QPointF(1, at + 9), label);
        }
    }
}

} // namespace kivo
