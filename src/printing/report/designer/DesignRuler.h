#pragma once

#include <QWidget>

namespace kivo {

class DesignCanvas;

// A ruler in millimetres along the top or the left of the canvas, following its scale and
// its scrolling.
class DesignRuler : public QWidget {
    Q_OBJECT
public:
    static constexpr int thicknessPx = 22;

    DesignRuler(Qt::Orientation orientation, DesignCanvas &canvas, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    DesignCanvas &m_canvas;
};

} // namespace kivo
