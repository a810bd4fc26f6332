/*
 * Keeps a table view's selection and a CachedTable's current row in step: a reset or move of the
 * table's row selects that row in the view, and a row picked in the view becomes the table's
 * current row. m_following is set while either side is being updated, so a change does not bounce
 * back to the side it came from.
 */
#include "TableGrid.h"

#include "CachedTable.h"
#include "CachedTableModel.h"
#include "RegisterGrid.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace kivo {

TableGrid::TableGrid(CachedTable &table, const QStringList &columns, const QStringList &titles, QWidget *parent)
    : QTableView(parent), m_table(table), m_model(new CachedTableModel(&table, this))
{
    m_model->setColumns(columns, titles);
    setModel(m_model);
    styleRegisterGrid(this);
    connect(&table, &CachedTable::rowsReset, this, &TableGrid::selectCurrentRow);
    connect(&table, &CachedTable::currentRowChanged, this, &TableGrid::selectCurrentRow);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // A change made while the view follows the table, an invalid index or a closed
                // table leaves the table's row as it is.
                if (m_following || !current.isValid() || !m_table.isOpen())
                    return;
                const QScopedValueRollback following(m_following, true);
                if (m_table.currentRow() != current.row())
                    m_table.setCurrentRow(current.row());
            });
}

void TableGrid::selectCurrentRow()
{
    if (m_following)
        return;
    const QScopedValueRollback following(m_following, true);
    const int row = m_table.isOpen() ? m_table.currentRow() : -1;
    // A closed table, or a row outside the model, clears the selection instead.
    if (row < 0 || row >= m_model->rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

} // namespace kivo
