/*
 * Paints each lookup cell with colours read from its model's roles. It picks the selected-colour
 * roles when the cell is selected or focused, then clears those two states so the style draws no
 * highlight of its own over them.
 */
#include "LookupGridDelegate.h"

#include "LookupGridModel.h"

namespace kivo {

void LookupGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Focus alone counts as marked, so the current cell keeps the selected colours.
    const bool marked = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const QColor background = index.data(marked ? int(LookupGridModel::SelectedBackgroundRole) : int(Qt::BackgroundRole)).value<QColor>();
    const QColor text = index.data(marked ? int(LookupGridModel::SelectedForegroundRole) : int(Qt::ForegroundRole)).value<QColor>();
    option->backgroundBrush = background;
    option->palette.setColor(QPalette::Text, text);
    // Both text roles get the same colour, whichever one the style reads.
    option->palette.setColor(QPalette::HighlightedText, text);
    // The style's own selection and focus frame would hide the row's colours.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
}

} // namespace kivo
