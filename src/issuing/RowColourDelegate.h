#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace kivo {

// Paints a grid's rows black on alternating backgrounds (odd record numbers, counted from 1,
// on `odd`) and a selected or focused cell on `selected`.
class RowColourDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RowColourDelegate(QColor odd, QColor even, QColor selected, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The background of a cell of that row in that state.
    QColor background(int row, bool selectedOrFocused) const;

private:
    QColor m_odd;
    QColor m_even;
    QColor m_selected;
};

} // namespace kivo
