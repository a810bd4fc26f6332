#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QVariantMap>
#include <functional>

namespace kivo {

class CachedTable;
class CachedTableModel;

// The rows of a lookup as its grid shows them: ordered by chosen columns, filtered by a
// predicate, each row coloured by its record number or by the dialog's own rule.
class LookupGridModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // Roles of the colours a selected row is painted with.
    enum Role { SelectedBackgroundRole = Qt::UserRole + 1, SelectedForegroundRole };

    struct RowColors {
        QColor text;
        QColor background;
        QColor selectedText;
        QColor selectedBackground;
    };
    using RowPainter = std::function<RowColors(const QVariantMap &row)>;
    using RowFilter = std::function<bool(const QVariantMap &row)>;

    LookupGridModel(CachedTable &table, QObject *parent = nullptr);

    CachedTableModel &tableModel() const { return *m_tableModel; }

    // Orders the open table's rows by these columns, ascending; empty keeps the query's order.
    void setOrder(const QStringList &columns);
    void setRowFilter(RowFilter accept);
    void setRowPainter(RowPainter painter);
    void setDisplayFormat(const QString &column, const QString &format);

    // The columns of a view row, by name.
    QVariantMap rowValues(int viewRow) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Orders two values of one column: nulls first, then numbers, dates and texts by value.
    static bool valueLess(const QVariant &a, const QVariant &b);
    // "#,0.00" (amounts) and "dd/mm/yyyy hh:nn" (date and time) in the Brazilian form.
    static QString formatValue(const QVariant &value, const QString &format);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QVariantMap sourceRowValues(int sourceRow) const;

    CachedTable &m_table;
    CachedTableModel *m_tableModel;
    QList<int> m_order; // table columns
    RowFilter m_filter;
    RowPainter m_painter;
    QHash<QString, QString> m_formats;
};

} // namespace kivo
