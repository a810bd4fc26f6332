#pragma once

#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace kivo {

// Menus drawn flat: white items beside a 32-pixel icon column, the selected item on teal
// with white text, thin separators; the menu bar's selected title in the same teal.
class FlatMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int IconColumn = 32;

    FlatMenuStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    static QColor selection();

private:
    void drawMenuItem(const QStyleOptionMenuItem &item, QPainter *painter) const;
};

} // namespace kivo
