/*
 * Gives a table view the read-only, row-selecting, alternately coloured look of the bank register
 * grids.
 */
#include "RegisterGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace kivo {

void styleRegisterGrid(QTableView *grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    // Rows are 6 pixels taller than the font, so a 16 px font gives 22 px rows.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    QPalette palette = grid->palette();
    // Both palette groups are set so the colours stay the same when the grid loses focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(239, 239, 230));
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 239));
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(247, 222, 156));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    grid->setPalette(palette);
}

} // namespace kivo
