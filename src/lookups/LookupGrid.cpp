/*
 * Result grid of the lookups: a QTableView over a LookupGridModel that wraps a CachedTable the
 * grid owns. open replaces the query, reads its rows through the connection of TDM, applies the
 * initial order, sizes the columns and moves to the first row. setColumns, the display formats,
 * the painter and the filter configure the model. Navigation and reading use the rows the model
 * shows, and viewColumnOf maps a column name to its view column. confirmed is emitted for a double
 * click or Enter on a valid row.
 */
#include "LookupGrid.h"

#include "CachedTable.h"
#include "CachedTableModel.h"
#include "LookupGridDelegate.h"
#include "module/TDM.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kivo {

const QColor LookupGrid::OddRowColor(239, 239, 230);
const QColor LookupGrid::EvenRowColor(247, 247, 239);
const QColor LookupGrid::SelectedRowColor(247, 222, 156);
const QColor LookupGrid::TitleColor(51, 98, 115);

LookupGrid::LookupGrid(QWidget *parent)
    : QTableView(parent), m_table(std::make_unique<CachedTable>(QStringLiteral("lookup")))
{
    m_model = new LookupGridModel(*m_table, this);
    setModel(m_model);
    setItemDelegate(new LookupGridDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    // Each row is the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: white;"
                                                     " border: 1px solid #264a57; padding: 2px 4px; }")
                                          .arg(TitleColor.name()));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &LookupGrid::sortByTitle);
    // A double click on empty space gives an invalid index and does not confirm.
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit confirmed();
    });
}

LookupGrid::~LookupGrid() = default;

void LookupGrid::setColumns(const QStringList &columns, const QStringList &titles)
{
    m_model->tableModel().setColumns(columns, titles);
}

void LookupGrid::setDisplayFormat(const QString &column, const QString &format)
{
    m_model->setDisplayFormat(column, format);
}

void LookupGrid::setColumnWidth(const QString &column, int pixels)
{
    // Widths are kept by name so they are applied again after each open resizes the columns. While
    // the grid is closed, applyColumnWidths finds no column and does nothing.
    m_widths.insert(column, pixels);
    applyColumnWidths();
}

void LookupGrid::setInitialOrder(const QStringList &columns)
{
    m_initialOrder = columns;
}

void LookupGrid::setRowPainter(LookupGridModel::RowPainter painter)
{
    m_model->setRowPainter(std::move(painter));
    viewport()->update();
}

void LookupGrid::setRowFilter(LookupGridModel::RowFilter accept)
{
    m_model->setRowFilter(std::move(accept));
    // The filter can hide the current row, so the grid moves to the first visible row.
    first();
}

void LookupGrid::open(TDM &dm, const LookupQuery &query)
{
    // The old result is closed before the new SQL and parameters are set.
    m_table->close();
    m_table->setSql(query.sql);
    m_table->setParams(query.params);
    m_table->open(dm.Conexao());
    m_model->setOrder(m_initialOrder);
    // The last column takes the rest of the width; sizing it to its contents would stop that.
    for (int column = 0; column + 1 < m_model->columnCount(); ++column)
        resizeColumnToContents(column);
    // This runs after the content sizing, so each column gets the larger of its set width and its
    // content width.
    applyColumnWidths();
    first();
}

void LookupGrid::close()
{
    m_table->close();
}

bool LookupGrid::isOpen() const
{
    return m_table->isOpen();
}

int LookupGrid::visibleRowCount() const
{
    return m_model->rowCount();
}

QVariantMap LookupGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->rowValues(current.row()) : QVariantMap();
}

QVariant LookupGrid::currentValue(const QString &column) const
{
    return currentRow().value(column);
}

QList<QVariantMap> LookupGrid::visibleRows() const
{
    QList<QVariantMap> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows << m_model->rowValues(row);
    return rows;
}

QString LookupGrid::displayText(int viewRow, const QString &column) const
{
    const int viewColumn = viewColumnOf(column);
    return viewColumn < 0 ? QString() : m_model->index(viewRow, viewColumn).data().toString();
}

void LookupGrid::first()
{
    moveTo(0);
}

void LookupGrid::prior()
{
    // With no current row, row is -1 and qMax gives 0, so prior moves to the first row.
    moveTo(qMax(0, currentIndex().row() - 1));
}

void LookupGrid::next()
{
    const QModelIndex current = currentIndex();
    // On the last row, next stays there. On an empty grid, it asks for row -1, which clears the
    // current index.
    moveTo(current.isValid() ? qMin(current.row() + 1, m_model->rowCount() - 1) : 0);
}

void LookupGrid::last()
{
    // On an empty grid this is -1, which clears the current index.
    moveTo(m_model->rowCount() - 1);
}

void LookupGrid::sortByTitle(int viewColumn)
{
    const int column = m_model->tableModel().tableColumn(viewColumn);
    // Clicking a title does nothing while the grid is closed or when the view column maps to no
    // table column. Otherwise the single clicked column replaces the initial order.
    if (!m_table->isOpen() || column < 0)
        return;
    m_model->setOrder({m_table->columns()[std::size_t(column)].name});
    first();
}

void LookupGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentIndex().isValid())
            emit confirmed();
        // Enter is consumed even with no current row, so it never reaches the dialog.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void LookupGrid::moveTo(int viewRow)
{
    // An out-of-range row, including any row of an empty grid, leaves no current row.
    if (viewRow < 0 || viewRow >= m_model->rowCount()) {
        setCurrentIndex({});
        return;
    }
    // The current column is kept so the horizontal position does not jump; with no current cell,
    // column 0 is used.
    const int column = qMax(0, currentIndex().column());
    setCurrentIndex(m_model->index(viewRow, column));
    scrollTo(currentIndex());
}

// A set width is the least a column gets: it still widens to show its whole contents.
void LookupGrid::applyColumnWidths()
{
    for (auto width = m_widths.cbegin(); width != m_widths.cend(); ++width) {
        const int viewColumn = viewColumnOf(width.key());
        if (viewColumn >= 0)
            QTableView::setColumnWidth(viewColumn, qMax(width.value(), columnWidth(viewColumn)));
    }
}

int LookupGrid::viewColumnOf(const QString &column) const
{
    // A closed table has no columns, so every name gives -1, meaning not shown.
    if (!m_table->isOpen())
        return -1;
    const int tableColumn = m_table->columnIndex(column);
    for (int viewColumn = 0; viewColumn < m_model->columnCount(); ++viewColumn)
        if (m_model->tableModel().tableColumn(viewColumn) == tableColumn)
            return viewColumn;
    return -1;
}

} // namespace kivo
