#pragma once

#include "ElementRef.h"
#include "report/ReportData.h"
#include "report/ReportDocument.h"

#include <QDateTime>
#include <QWidget>

namespace kivo {

class DesignModel;

// The page of the template drawn to scale with its bands and its elements as they will
// print. Elements are picked with the mouse (click, shift-click, rubber band), moved by
// dragging them or with the arrow keys (0.1 mm, 1 mm with Shift), and resized by their
// handles or with Ctrl and the arrow keys. Mouse positions snap to a millimetre grid
// unless the grid is switched off.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double gutterPx = 24; // room around the page
    static constexpr double gridMm = 1;

    DesignCanvas(DesignModel &model, QWidget *parent = nullptr);

    void setSampleData(ReportData data, QDateTime printTime);
    int zoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent);
    bool snapToGrid() const { return m_snap; }
    void setSnapToGrid(bool on);

    double pixelsPerMm() const;
    // Between millimetres on the page and this widget's pixels.
    QPointF toPixels(QPointF mm) const;
    QPointF toMm(QPointF pixels) const;

signals:
    // The scale changed: rulers redraw.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Gesture { None, Move, Resize, Rubber };
    // A resize handle: which edges it moves (-1 left or top, 1 right or bottom, 0 none).
    struct Handle {
        int dx = 0;
        int dy = 0;
    };

    void refresh();
    void updateSize();
    double snap(double mm) const;
    QList<QPair<Handle, QRectF>> handles(const QRectF &elementPixels) const;
    void dragTo(QPointF mm);
    void paintBands(QPainter &painter) const;
    void paintGrid(QPainter &painter) const;
    void paintSelection(QPainter &painter) const;

    DesignModel &m_model;
    ReportData m_sample;
    QDateTime m_printTime;
    RenderedPage m_rendered;
    int m_zoom = 100;
    bool m_snap = true;

    Gesture m_gesture = Gesture::None;
    Handle m_handle;
    QPointF m_pressMm;
    QRectF m_anchorBox; // the first selected element's box in its band when the drag began
    QRectF m_rubber; // millimetres
};

} // namespace kivo
