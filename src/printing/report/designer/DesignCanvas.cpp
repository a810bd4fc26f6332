/*
 * Draws the template page to scale and turns mouse, key and wheel input into edits of the shared
 * DesignModel. Page millimetres map to widget pixels through pixelsPerMm plus a fixed gutter, and
 * each paint builds a fresh DesignLayout from the current design. A drag runs as a gesture:
 * mousePressEvent picks Move, Resize or Rubber and calls beginGesture, mouseMoveEvent feeds
 * dragTo, and mouseReleaseEvent calls endGesture, which records one undo step. The rendered page
 * with sample data is cached in m_rendered, and only refresh rebuilds it, on designChanged or on
 * new sample data.
 */
#include "DesignCanvas.h"

#include "DesignLayout.h"
#include "DesignModel.h"
#include "DesignPreview.h"
#include "report/ReportPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace kivo {

namespace {
// Side of the square resize handles in pixels, so they keep the same size at every zoom.
constexpr double handlePx = 6;
const QColor selectionColor(0, 90, 200);
} // namespace

DesignCanvas::DesignCanvas(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("DesignCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    // A design change re-renders the preview and may resize the widget, while a selection change
    // only repaints.
    connect(&m_model, &DesignModel::designChanged, this, &DesignCanvas::refresh);
    connect(&m_model, &DesignModel::selectionChanged, this, qOverload<>(&QWidget::update));
    refresh();
}

void DesignCanvas::setSampleData(ReportData data, QDateTime printTime)
{
    m_sample = std::move(data);
    m_printTime = std::move(printTime);
    refresh();
}

void DesignCanvas::setZoomPercent(int percent)
{
    // Zoom is held between 25 and 400 percent. For example, a wheel step up from 400 asks for 410
    // and stays at 400.
    m_zoom = std::clamp(percent, 25, 400);
    updateSize();
    update();
    emit viewChanged();
}

void DesignCanvas::setSnapToGrid(bool on)
{
    m_snap = on;
    update();
}

double DesignCanvas::pixelsPerMm() const
{
    // At 100 percent and 96 logical dots per inch this is 96 / 25.4, about 3.78 pixels per
    // millimetre, and zoom scales it linearly.
    return m_zoom / 100.0 * logicalDpiX() / 25.4;
}

QPointF DesignCanvas::toPixels(QPointF mm) const
{
    // toPixels and toMm are inverses: the gutter is added after scaling and removed before
    // unscaling, so page point (0,0) sits at pixel (24,24).
    return mm * pixelsPerMm() + QPointF(gutterPx, gutterPx);
}

QPointF DesignCanvas::toMm(QPointF pixels) const
{
    return (pixels - QPointF(gutterPx, gutterPx)) / pixelsPerMm();
}

void DesignCanvas::refresh()
{
    // Rendering with sample data happens here rather than in paintEvent, so repaints for selection
    // and rubber bands reuse m_rendered.
    const DesignLayout layout(m_model.design());
    m_rendered = DesignPreview::render(m_model.design(), layout, m_sample, m_printTime);
    updateSize();
    update();
}

void DesignCanvas::updateSize()
{
    const QSizeF mm = DesignLayout(m_model.design()).canvasSize();
    // The canvas in pixels plus a gutter on each side, rounded up. For example, a 210 mm wide page
    // at about 3.78 px/mm gives about 793.7 + 48 = 841.7, which becomes 842. The size is set and
    // viewChanged is emitted only when the size differs.
    const QSize size(qCeil(mm.width() * pixelsPerMm() + 2 * gutterPx), qCeil(mm.height() * pixelsPerMm() + 2 * gutterPx));
    if (size != this->size()) {
        setFixedSize(size);
        emit viewChanged();
    }
}

double DesignCanvas::snap(double mm) const
{
    // With the grid on, values round to the nearest whole grid step, so 12.4 becomes 12 and 12.6
    // becomes 13. With the grid off, they only round to a thousandth of a millimetre.
    return m_snap ? std::round(mm / gridMm) * gridMm : DesignModel::roundMm(mm);
}

QList<QPair<DesignCanvas::Handle, QRectF>> DesignCanvas::handles(const QRectF &r) const
{
    // Eight handles: four corners and four edge midpoints, skipping the centre (0,0). Each Handle
    // records which edges its drag moves.
    QList<QPair<Handle, QRectF>> out;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const QPointF centre(dx < 0 ? r.left() : dx > 0 ? r.right() : r.center().x(),
                                 dy < 0 ? r.top() : dy > 0 ? r.bottom() : r.center().y());
            out.append({Handle{dx, dy}, QRectF(centre - QPointF(handlePx / 2, handlePx / 2), QSizeF(handlePx, handlePx))});
        }
    }
    return out;
}

void DesignCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const DesignLayout layout(m_model.design());
    const QSizeF page = layout.canvasSize();
    // The order matters: dark background, white page, grid, band outlines and captions, the
    // rendered content, and the selection last so the rendered content never covers the handles.
    painter.fillRect(QRectF(toPixels({0, 0}), page * pixelsPerMm()), Qt::white);
    paintGrid(painter);
    paintBands(painter);
    painter.save();
    // paintPage draws from the page origin with the given scale. save and restore keep this
    // translation away from paintSelection, which works in widget pixels.
    painter.translate(toPixels({0, 0}));
    ReportPainter::paintPage(painter, m_rendered, pixelsPerMm());
    painter.restore();
    paintSelection(painter);
}

void DesignCanvas::paintGrid(QPainter &painter) const
{
    if (!m_snap)
        return;
    // Every millimetre when there is room for it, else every five.
    const double step = pixelsPerMm() * gridMm >= 6 ? gridMm : 5 * gridMm;
    const QSizeF page = DesignLayout(m_model.design()).canvasSize();
    painter.setPen(QPen(QColor(225, 225, 235), 0));
    // Both loops start one step in, so the page edges themselves get no grid line.
    for (double x = step; x < page.width(); x += step)
        painter.drawLine(toPixels({x, 0}), toPixels({x, page.height()}));
    for (double y = step; y < page.height(); y += step)
        painter.drawLine(toPixels({0, y}), toPixels({page.width(), y}));
}

void DesignCanvas::paintBands(QPainter &painter) const
{
    const ReportTemplate &design = m_model.design();
    const DesignLayout layout(design);
    const ReportMargins &m = design.page.margins;
    const QSizeF page = layout.canvasSize();
    painter.setPen(QPen(QColor(150, 180, 220), 0, Qt::DashLine));
    // A dashed rectangle around the printable area inside the margins.
    painter.drawRect(QRectF(toPixels({m.left, m.top}), toPixels({page.width() - m.right, page.height() - m.bottom})));
    QFont caption = font();
    caption.setPointSizeF(7);
    painter.setFont(caption);
    // Bands are drawn in print order. The selected band is tinted, and its caption adds the group
    // field when one is set.
    for (int band : layout.bandOrder()) {
        const QRectF r(toPixels(layout.bandRect(band).topLeft()), toPixels(layout.bandRect(band).bottomRight()));
        if (band == m_model.selectedBand())
            painter.fillRect(r, QColor(255, 250, 215));
        painter.setPen(QPen(Qt::gray, 0, Qt::DashLine));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.setPen(Qt::gray);
        QString text = DesignLayout::bandCaption(design.bands[band].type);
        if (!design.bands[band].groupField.isEmpty())
            text += QStringLiteral(": ") + design.bands[band].groupField;
        painter.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignRight | Qt::AlignBottom, text);
    }
    painter.setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
    // A faint dotted outline shows each element's extent even when it prints nothing visible.
    for (int band : layout.bandOrder())
        for (int i = 0; i < int(design.bands[band].elements.size()); ++i)
            painter.drawRect(QRectF(toPixels(layout.elementRect({band, i}).topLeft()),
                                    toPixels(layout.elementRect({band, i}).bottomRight())));
}

void DesignCanvas::paintSelection(QPainter &painter) const
{
    const DesignLayout layout(m_model.design());
    // Handles appear only when exactly one element is selected, which matches mousePressEvent: it
    // tests handles only in that case.
    for (ElementRef ref : m_model.selection()) {
        const QRectF r(toPixels(layout.elementRect(ref).topLeft()), toPixels(layout.elementRect(ref).bottomRight()));
        painter.setPen(QPen(selectionColor, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        if (m_model.selection().size() == 1)
            for (const auto &[handle, box] : handles(r))
                painter.fillRect(box, selectionColor);
    }
    // m_rubber is kept in millimetres and converted to pixels here.
    if (m_gesture == Gesture::Rubber) {
        painter.setPen(QPen(selectionColor, 0, Qt::DashLine));
        painter.drawRect(QRectF(toPixels(m_rubber.topLeft()), toPixels(m_rubber.bottomRight())));
    }
}

void DesignCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    const QPointF mm = toMm(event->position());
    m_pressMm = mm;
    const DesignLayout layout(m_model.design());
    // Handles are tested first, in pixels, so a handle that overlaps a neighbouring element wins
    // over hit-testing by element.
    if (m_model.selection().size() == 1) {
        const ElementRef ref = m_model.selection().first();
        const QRectF r(toPixels(layout.elementRect(ref).topLeft()), toPixels(layout.elementRect(ref).bottomRight()));
        for (const auto &[handle, box] : handles(r)) {
            if (box.contains(event->position())) {
                m_gesture = Gesture::Resize;
                m_handle = handle;
                break;
            }
        }
    }
    if (m_gesture == Gesture::None) {
        const std::optional<ElementRef> hit = layout.elementAt(mm);
        // Shift-click on an element toggles it in the selection and starts no gesture.
        if (hit && event->modifiers().testFlag(Qt::ShiftModifier)) {
            m_model.toggle(*hit);
            return;
        }
        if (hit) {
            // Clicking an element that is already part of a multi-selection keeps that selection,
            // so the whole group moves.
            if (!m_model.selection().contains(*hit))
                m_model.select({*hit});
            m_gesture = Gesture::Move;
        } else {
            // A click on empty space selects the band under the point, or no band when bandAt
            // gives -1, unless Shift is held. In both cases it starts a rubber band at the press
            // point.
            if (!event->modifiers().testFlag(Qt::ShiftModifier))
                m_model.selectBand(layout.bandAt(mm));
            m_gesture = Gesture::Rubber;
            m_rubber = QRectF(mm, mm);
            return;
        }
    }
    // The first selected element is the anchor. Its box at press time is saved, and each drag
    // position is worked out from it and from m_pressMm rather than from the previous move.
    const ReportElement &anchor = *m_model.element(m_model.selection().first());
    m_anchorBox = QRectF(anchor.left, anchor.top, anchor.width, anchor.height);
    m_model.beginGesture();
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF mm = toMm(event->position());
    if (m_gesture == Gesture::Rubber) {
        // Normalising keeps the width and height positive when dragging up or to the left.
        m_rubber = QRectF(m_pressMm, mm).normalized();
        update();
    } else if (m_gesture != Gesture::None) {
        dragTo(mm);
    }
}

void DesignCanvas::dragTo(QPointF mm)
{
    const QPointF delta = mm - m_pressMm;
    const QRectF a = m_anchorBox;
    const QList<ElementRef> refs = m_model.selection();
    if (m_gesture == Gesture::Move) {
        // The first element lands on the grid; the others keep their distance to it.
        const double dx = snap(a.left() + delta.x()) - a.left();
        const double dy = snap(a.top() + delta.y()) - a.top();
        // updateGesture applies the edit to the start snapshot each time, so offsets do not add up
        // over successive mouse moves.
        m_model.updateGesture([&](ReportTemplate &t) {
            for (ElementRef ref : refs) {
                ReportElement &e = t.bands[ref.band].elements[ref.element];
                e.left = DesignModel::roundMm(e.left + dx);
                e.top = DesignModel::roundMm(e.top + dy);
            }
        });
        return;
    }
    // Only the edges named by the handle move. Each is snapped, then clamped to the opposite edge,
    // so the size never goes negative. For example, with left 10 and right 40, dragging the left
    // handle by +35 gives min(45, 40) = 40 and a width of 0.
    double left = a.left(), right = a.right(), top = a.top(), bottom = a.bottom();
    if (m_handle.dx < 0)
        left = std::min(snap(a.left() + delta.x()), right);
    if (m_handle.dx > 0)
        right = std::max(snap(a.right() + delta.x()), left);
    if (m_handle.dy < 0)
        top = std::min(snap(a.top() + delta.y()), bottom);
    if (m_handle.dy > 0)
        bottom = std::max(snap(a.bottom() + delta.y()), top);
    m_model.updateGesture([&](ReportTemplate &t) {
        // Resizing affects only the first selected element, since handles exist only for a single
        // selection.
        ReportElement &e = t.bands[refs.first().band].elements[refs.first().element];
        e.left = DesignModel::roundMm(left);
        e.top = DesignModel::roundMm(top);
        e.width = DesignModel::roundMm(right - left);
        e.height = DesignModel::roundMm(bottom - top);
    });
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // std::exchange clears the gesture first, so the repaint after a rubber-band release no longer
    // draws the dashed rectangle.
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    if (gesture == Gesture::Rubber) {
        const QList<ElementRef> inside = DesignLayout(m_model.design()).elementsIn(m_rubber);
        // With Shift the rubber band adds to the current selection; without Shift it replaces it.
        // An empty result leaves in place whatever the press selected.
        QList<ElementRef> refs = event->modifiers().testFlag(Qt::ShiftModifier) ? m_model.selection() : QList<ElementRef>{};
        for (ElementRef ref : inside)
            if (!refs.contains(ref))
                refs.append(ref);
        if (!refs.isEmpty())
            m_model.select(refs);
        update();
    } else if (gesture != Gesture::None) {
        // A move or a resize ends as one undo step named after the gesture.
        m_model.endGesture(gesture == Gesture::Move ? tr("Mover") : tr("Redimensionar"));
    }
}

void DesignCanvas::keyPressEvent(QKeyEvent *event)
{
    // Keyboard steps bypass the grid and go straight to moveSelection or resizeSelection, each of
    // which is its own undo step.
    const double step = event->modifiers().testFlag(Qt::ShiftModifier) ? 1.0 : 0.1;
    const bool resize = event->modifiers().testFlag(Qt::ControlModifier);
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    // Delete acts even with no element selected, because the model then removes the selected band.
    case Qt::Key_Delete: m_model.deleteSelection(); return;
    default: QWidget::keyPressEvent(event); return;
    }
    if (m_model.selection().isEmpty())
        return;
    if (resize)
        m_model.resizeSelection(dx, dy);
    else
        m_model.moveSelection(dx, dy);
}

void DesignCanvas::wheelEvent(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Each wheel event changes zoom by 10 percent whatever the delta's size. Without Control the
    // event is ignored, so a parent widget can still handle it.
    setZoomPercent(m_zoom + (event->angleDelta().y() > 0 ? 10 : -10));
}

} // namespace kivo
