/*
 * Gives menus a flat look on top of the Fusion style. Panels are white with a one-pixel gray
 * border, and each item has a tinted icon column of width IconColumn on its left. Selected items
 * and menu bar entries are filled with the teal of selection(). sizeFromContents and drawMenuItem
 * use the same spacing constants, so the width measured for an item fits what is drawn: the label
 * before a tab is left-aligned, the shortcut after it right-aligned, with room kept for a submenu
 * arrow. Everything else is left to the base style.
 */
#include "FlatMenuStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace kivo {

namespace {
const QColor IconColumnColor(0xEE, 0xEE, 0xE6);
const QColor SeparatorColor(0xC0, 0xC0, 0xC0);
const QColor DisabledText(0x99, 0x99, 0x99);
constexpr int ItemHeight = 24;
constexpr int TextGap = 8;
constexpr int ShortcutGap = 28;
constexpr int ArrowWidth = 16;
} // namespace

FlatMenuStyle::FlatMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QColor FlatMenuStyle::selection()
{
    return {0x00, 0x80, 0x80};
}

int FlatMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    // A one-pixel panel width with zero margins lets the items reach the border drawn in
    // drawPrimitive.
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 0;
    case PM_SmallIconSize:
        return 16;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize FlatMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // Separators are 7 pixels high, at whatever width the menu gives them.
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {size.width(), 7};
    const QFontMetrics metrics(item->font);
    QString text = item->text;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    // left(tab) keeps the whole text when there is no tab. The & of a mnemonic is not drawn, so it
    // is not measured. Arrow room is reserved on every item, submenu or not.
    int width = IconColumn + TextGap + metrics.horizontalAdvance(text.left(tab).remove(QLatin1Char('&'))) + ArrowWidth;
    if (tab >= 0)
        width += ShortcutGap + metrics.horizontalAdvance(text.mid(tab + 1));
    // A trailing gap is added; items are at least 24 high, and taller only for fonts higher than
    // 16 pixels.
    return {width + TextGap, std::max(ItemHeight, metrics.height() + 8)};
}

void FlatMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        painter->fillRect(option->rect, Qt::white);
        painter->setPen(SeparatorColor);
        // The rectangle is pulled in by one pixel so that its right and bottom lines fall inside
        // the panel.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            drawMenuItem(*item, painter);
            return;
        }
    }
    // Only a selected menu bar entry is repainted here; unselected ones keep the base style.
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            painter->fillRect(option->rect, selection());
            // drawItemText is called without a text role, so it writes with the painter's current
            // pen; the white pen must be set first.
            painter->setPen(Qt::white);
            drawItemText(painter, item->rect, Qt::AlignCenter | Qt::TextShowMnemonic, item->palette,
                         item->state & State_Enabled, item->text);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatMenuStyle::drawMenuItem(const QStyleOptionMenuItem &item, QPainter *painter) const
{
    const QRect r = item.rect;
    // save and restore keep the changes to pen, brush, font and render hints from reaching later
    // drawing; the separator branch restores before its early return.
    painter->save();
    painter->fillRect(r, Qt::white);
    painter->fillRect(QRect(r.left(), r.top(), IconColumn, r.height()), IconColumnColor);
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(SeparatorColor);
        const int y = r.center().y();
        painter->drawLine(r.left() + IconColumn + TextGap, y, r.right() - 2, y);
        painter->restore();
        return;
    }
    const bool enabled = item.state & State_Enabled;
    // A disabled item is never painted as selected, even when its state says so.
    const bool selected = enabled && (item.state & State_Selected);
    if (selected)
        painter->fillRect(r, selection());
    const QColor text = !enabled ? DisabledText : selected ? QColor(Qt::white) : QColor(Qt::black);

    const QRect icon(r.left(), r.top(), IconColumn, r.height());
    // A check mark is drawn only for items without an icon.
    if (!item.icon.isNull()) {
        item.icon.paint(painter, icon.adjusted(8, 4, -8, -4), Qt::AlignCenter,
                        enabled ? QIcon::Normal : QIcon::Disabled);
    } else if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
        // A check mark drawn in the icon column.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(text, 2));
        const QPoint c = icon.center();
        painter->drawPolyline(QPolygon({c + QPoint(-5, 0), c + QPoint(-1, 4), c + QPoint(6, -4)}));
    }

    painter->setPen(text);
    painter->setFont(item.font);
    QString label = item.text;
    const qsizetype tab = label.indexOf(QLatin1Char('\t'));
    // Label and shortcut share one rectangle, inset past the icon column on the left and past the
    // arrow room on the right.
    const QRect textRect = r.adjusted(IconColumn + TextGap, 0, -(ArrowWidth + TextGap), 0);
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, label.left(tab));
    if (tab >= 0)
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignRight, label.mid(tab + 1));
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(text);
        painter->setPen(Qt::NoPen);
        // The arrow is a solid 4-pixel triangle whose tip is 8 pixels in from the right edge, in
        // the item's text colour.
        const QPoint tip(r.right() - 8, r.center().y());
        painter->drawPolygon(QPolygon({tip + QPoint(-4, -4), tip, tip + QPoint(-4, 4)}));
    }
    painter->restore();
}

} // namespace kivo
