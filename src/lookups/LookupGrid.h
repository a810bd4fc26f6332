#pragma once

#include "LookupGridModel.h"
#include "LookupQuery.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <QVariantMap>
#include <memory>

namespace kivo {

class CachedTable;
class TDM;

// The read-only result grid every lookup shows: whole-row selection, rows on alternating
// backgrounds, the chosen row on the selection colour, titles white on the title colour.
// A click on a title orders the rows by that column; a double click or Enter confirms.
class LookupGrid : public QTableView {
    Q_OBJECT
public:
    static const QColor OddRowColor;      // RGB(239, 239, 230)
    static const QColor EvenRowColor;     // RGB(247, 247, 239)
    static const QColor SelectedRowColor; // RGB(247, 222, 156)
    static const QColor TitleColor;       // RGB(51, 98, 115)

    explicit LookupGrid(QWidget *parent = nullptr);
    ~LookupGrid() override;

    // The columns shown, in order, with their titles (empty: every column of the query).
    void setColumns(const QStringList &columns, const QStringList &titles = {});
    // "#,0.00" or "dd/mm/yyyy hh:nn" for one column.
    void setDisplayFormat(const QString &column, const QString &format);
    // The least width of a column; it still widens to its contents.
    void setColumnWidth(const QString &column, int pixels);
    // Orders the rows by these columns, ascending, until a title is clicked.
    void setInitialOrder(const QStringList &columns);
    void setRowPainter(LookupGridModel::RowPainter painter);
    // Rows for which the predicate is false are hidden; an empty predicate shows all.
    void setRowFilter(LookupGridModel::RowFilter accept);

    // Reads the query's rows in the initial order and moves to the first row.
    void open(TDM &dm, const LookupQuery &query);
    void close();
    bool isOpen() const;

    int visibleRowCount() const;
    // The current row's columns, by name; empty when there is no current row.
    QVariantMap currentRow() const;
    QVariant currentValue(const QString &column) const;
    // Every visible row, in the order shown.
    QList<QVariantMap> visibleRows() const;
    // The text a column shows in a visible row.
    QString displayText(int viewRow, const QString &column) const;

    void first();
    void prior();
    void next();
    void last();
    // Orders the rows by the view column and moves to the first row.
    void sortByTitle(int viewColumn);

signals:
    // Double click or Enter on a row.
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveTo(int viewRow);
    void applyColumnWidths();
    int viewColumnOf(const QString &column) const;

    std::unique_ptr<CachedTable> m_table;
    LookupGridModel *m_model;
    QStringList m_initialOrder;
    QHash<QString, int> m_widths;
};

} // namespace kivo
