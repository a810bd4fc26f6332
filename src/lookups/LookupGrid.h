#pragma once

#include "LookupQuery.h"

#include <QColor>
#include <QStringList>
#include <QTableView>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace kivo {

class CachedTable;
class LookupGridModel;
class TDM;

// The read-only result grid every lookup shows: whole-row selection, rows on alternating
// backgrounds, the chosen row on the selection colour, titles white on the title colour.
// A click on a title sorts the rows by that column; a double click or Enter confirms.
class LookupGrid : public QTableView {
    Q_OBJECT
public:
    static const QColor OddRowColor;      // RGB(239, 239, 230)
    static const QColor EvenRowColor;     // RGB(247, 247, 239)
    static const QColor SelectedRowColor; // RGB(247, 222, 156)
    static const QColor TitleColor;       // RGB(51, 98, 115)

    // Text and background of one row, given its values; an invalid colour keeps the default.
    struct RowColors {
        QColor text;
        QColor background;
        QColor selectedText;
        QColor selectedBackground;
    };
    using RowPainter = std::function<RowColors(const QVariantMap &row)>;

    explicit LookupGrid(QWidget *parent = nullptr);
    ~LookupGrid() override;

    // The columns shown, in order, with their titles (empty: every column of the query).
    void setColumns(const QStringList &columns, const QStringList &titles = {});
    // Display formats of columns ("#,0.00", "dd/mm/yyyy hh:nn"), by column name.
    void setDisplayFormat(const QString &column, const QString &format);
    void setColumnWidth(const QString &column, int pixels);
    // Orders the rows by these columns, ascending, until a title is clicked.
    void setInitialOrder(const QStringList &columns);
    void setRowPainter(RowPainter painter);
    // Rows for which the predicate is false are hidden; an empty predicate shows all.
    void setRowFilter(std::function<bool(const QVariantMap &row)> accept);

    // Reads the query's rows (the previous ones are dropped) and moves to the first row.
    void open(TDM &dm, const LookupQuery &query);
    void close();
    bool isOpen() const;

    int visibleRowCount() const;
    // The current row's columns, by name; empty when there is no current row.
    QVariantMap currentRow() const;
    QVariant currentValue(const QString &column) const;
    // Every visible row, in the order shown.
    QList<QVariantMap> visibleRows() const;
    // Moves to the first visible row whose column equals the value.
    bool locate(const QString &column, const QVariant &value);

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

    std::unique_ptr<CachedTable> m_table;
    LookupGridModel *m_model;
};

} // namespace kivo
