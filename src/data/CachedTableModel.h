#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace kivo {

class CachedTable;

// Shows a CachedTable in a view: one column per table column (or per chosen column), the
// current row following the table. Values display in the Brazilian form of their type.
class CachedTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CachedTableModel(CachedTable *table, QObject *parent = nullptr);

    // Shows only these columns, in this order, with these titles (empty: every column).
    void setColumns(const QStringList &columns, const QStringList &titles = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table column shown in a view column.
    int tableColumn(int viewColumn) const;

private:
    QPointer<CachedTable> m_table;
    QStringList m_columns;
    QStringList m_titles;
};

} // namespace kivo
