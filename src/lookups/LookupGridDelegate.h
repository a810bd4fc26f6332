#pragma once

#include <QStyledItemDelegate>

namespace kivo {

// Paints a lookup cell with the colours its model gives, the selected ones when the cell
// is selected or focused.
class LookupGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace kivo
