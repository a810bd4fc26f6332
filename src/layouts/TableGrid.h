#pragma once

#include <QTableView>

namespace kivo {

class CachedTable;
class CachedTableModel;

// A read-only grid over a table whose selected row is the table's current row, both ways.
class TableGrid : public QTableView {
    Q_OBJECT
public:
    TableGrid(CachedTable &table, const QStringList &columns, const QStringList &titles,
              QWidget *parent = nullptr);

    CachedTableModel *tableModel() const { return m_model; }

private:
    void selectCurrentRow();

    CachedTable &m_table;
    CachedTableModel *m_model;
    bool m_following = false;
};

} // namespace kivo
