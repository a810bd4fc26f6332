/*
 * Paints each grid cell's background itself, one colour for a selected or focused cell and two
 * alternating colours otherwise, and then has the base delegate draw the content in black without
 * its own highlight.
 */
#include "RowColourDelegate.h"

#include <QPainter>

namespace kivo {

RowColourDelegate::RowColourDelegate(QColor odd, QColor even, QColor selected, QObject *parent)
    : QStyledItemDelegate(parent), m_odd(odd), m_even(even), m_selected(selected)
{
}

QColor RowColourDelegate::background(int row, bool selectedOrFocused) const
{
    if (selectedOrFocused)
        return m_selected;
    // Row 0 is record 1 and gets m_odd; row 1 gets m_even, and so on alternately.
    return (row + 1) % 2 == 1 ? m_odd : m_even;
}

void RowColourDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    painter->fillRect(option.rect, background(index.row(), marked));
    QStyleOptionViewItem plain = option;
    // Clearing these state bits keeps the base delegate from painting the style's highlight over
    // the fill just drawn.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.palette.setColor(QPalette::Text, Qt::black);
    plain.backgroundBrush = Qt::NoBrush;
    QStyledItemDelegate::paint(painter, plain, index);
}

} // namespace kivo
