/*
 * Keeps the rows of a SELECT in memory as a client dataset. Each Row holds its current values, the
 * values as read (original) and a status. Removed rows that came from the database move to
 * m_deleted, where their originals stay available. The state (Inactive, Browse, Edit, Insert)
 * guards every call: open or openEmpty comes first, edit or append must come before setValue, and
 * post checks required columns before going back to Browse. Moving to another row or appending
 * posts a pending edit first. m_editBuffer holds the pre-edit copy that cancel restores, and the
 * signals tell views which rows changed.
 */
#include "CachedTable.h"

#include "CachedTableSql.h"
#include "DatabaseError.h"
#include "firebird/Attachment.h"
#include "firebird/Numeric.h"
#include "firebird/Transaction.h"

#include <ibase.h>

namespace kivo {

namespace {
// Messages carried by the DatasetError exceptions thrown below when the state does not allow a
// call.
const QString NotEditing = QStringLiteral("Dataset not in edit or insert mode");
const QString Closed = QStringLiteral("Cannot perform this operation on a closed dataset");
const QString Empty = QStringLiteral("Cannot perform this operation on an empty dataset");

// CHAR and VARCHAR columns; only these get the length checks of setValue and textSize.
bool isText(const fb::ColumnInfo &c)
{
    return c.type == SQL_TEXT || c.type == SQL_VARYING;
}
} // namespace

CachedTable::CachedTable(QString name, QObject *parent) : QObject(parent)
{
    m_description.name = std::move(name);
}
CachedTable::~CachedTable() = default;

void CachedTable::open(fb::Attachment &attachment)
{
    // The rows are read in a transaction of this table's own, committed once load has copied them
    // into memory.
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    open(transaction);
    transaction.commit();
}

// Runs m_sql with m_params and reads every row into memory; the caller's transaction is left open.
void CachedTable::open(fb::Transaction &transaction)
{
    fb::Statement statement(transaction, m_sql);
    statement.execute(m_params);
    load(statement);
}

// Prepares the statement only for its column descriptions and never executes it, so the table is
// open in Browse with no rows and no current row.
void CachedTable::openEmpty(fb::Attachment &attachment)
{
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    fb::Statement statement(transaction, m_sql);
    m_description.columns = statement.columns();
    m_rows.clear();
    m_deleted.clear();
    m_editBuffer.reset();
    m_current = -1;
    m_atEnd = true;
    m_state = State::Browse;
    transaction.commit();
    emit rowsReset();
}

// Replaces everything held before: loaded rows, removed rows and any edit in progress, so pending
// changes are lost. Each row's original copy is what post compares against and what cancelUpdates
// restores.
void CachedTable::load(fb::Statement &statement)
{
    m_description.columns = statement.columns();
    m_rows.clear();
    m_deleted.clear();
    m_editBuffer.reset();
    while (statement.next()) {
        Row row;
        row.values = statement.row();
        row.original = row.values;
        m_rows.push_back(std::move(row));
    }
    m_state = State::Browse;
    m_current = m_rows.empty() ? -1 : 0;
    m_atEnd = m_rows.empty();
    emit rowsReset();
}

// After this, every call that goes through requireOpen throws until the table is opened again.
void CachedTable::close()
{
    m_state = State::Inactive;
    m_rows.clear();
    m_deleted.clear();
    m_editBuffer.reset();
    m_current = -1;
    m_atEnd = true;
    emit rowsReset();
}

void CachedTable::refresh(fb::Attachment &attachment)
{
    requireOpen();
    // The key is taken from the current values, not the originals. With no key columns or no
    // current row, the reloaded table stays on its first row.
    const QVariantList key = m_current >= 0 && !m_description.keyColumns.isEmpty()
        ? keyValuesOf(m_rows[std::size_t(m_current)], false) : QVariantList();
    // Reopening drops every cached change, and the reload leaves the table in Browse, so the
    // setCurrentRow below posts nothing.
    open(attachment);
    if (key.isEmpty())
        return;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (keyValuesOf(m_rows[i], false) == key) {
            setCurrentRow(int(i));
            return;
        }
    }
}

int CachedTable::columnIndex(const QString &column) const
{
    return kivo::columnIndex(m_description, column);
}

bool CachedTable::isRequired(const QString &column) const
{
    // Required means the column is NOT NULL, is written back (not excluded) and belongs to the
    // update table, so NOT NULL columns from joined tables are never enforced.
    const auto &c = m_description.columns[std::size_t(requireColumn(m_description, column))];
    return !c.nullable && !m_description.excludedColumns.contains(c.name, Qt::CaseInsensitive)
        && c.relation.compare(m_description.updateTable, Qt::CaseInsensitive) == 0;
}

int CachedTable::textSize(const QString &column) const
{
    const auto &c = m_description.columns[std::size_t(requireColumn(m_description, column))];
    return isText(c) ? int(c.length) : 0;
}

int CachedTable::rowCount() const
{
    return int(m_rows.size());
}

void CachedTable::setCurrentRow(int row)
{
    requireOpen();
    // Posting first means a row that fails checkRequired throws here, and the current row does not
    // move.
    if (m_state != State::Browse)
        post();
    // An out-of-range row is ignored without an error, but only after any pending edit was posted.
    if (row < 0 || row >= rowCount())
        return;
    m_current = row;
    m_atEnd = false;
    emit currentRowChanged(row);
}

void CachedTable::first()
{
    requireOpen();
    // On an empty table only the end flag is set; no signal is emitted.
    if (m_rows.empty()) {
        m_atEnd = true;
        return;
    }
    setCurrentRow(0);
}

void CachedTable::next()
{
    requireOpen();
    // At the last row the current row stays put and only atEnd becomes true, so a loop of next()
    // while !atEnd() ends there.
    if (m_current + 1 >= rowCount()) {
        m_atEnd = true;
        return;
    }
    setCurrentRow(m_current + 1);
}

bool CachedTable::locate(const QString &column, const QVariant &value)
{
    requireOpen();
    const int index = requireColumn(m_description, column);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Linear scan that stops at the first match, so among duplicates the lowest row wins.
        if (sameValue(m_rows[i].values[index], value)) {
            setCurrentRow(int(i));
            return true;
        }
    }
    return false;
}

QVariant CachedTable::value(const QString &column) const
{
    requireOpen();
    const int index = requireColumn(m_description, column);
    // With no current row the result is a null QVariant of the column's type rather than an error.
    if (m_current < 0)
        return QVariant(fb::valueType(m_description.columns[std::size_t(index)]));
    return m_rows[std::size_t(m_current)].values[index];
}

QVariant CachedTable::value(int row, int column) const
{
    requireOpen();
    return m_rows.at(std::size_t(row)).values.at(column);
}

void CachedTable::setValue(const QString &column, const QVariant &value)
{
    requireEditing();
    const int index = requireColumn(m_description, column);
    QVariant stored = value;
    const auto &c = m_description.columns[std::size_t(index)];
    // Text longer than its column is cut to the column's size, as a string field would.
    if (isText(c) && value.typeId() == QMetaType::QString && value.toString().size() > qsizetype(c.length))
        stored = value.toString().left(qsizetype(c.length));
    // The write goes straight into the row in m_rows; during an edit, the untouched copy is the
    // one in m_editBuffer.
    m_rows[std::size_t(m_current)].values[index] = stored;
    emit rowChanged(m_current);
}

CachedTable::RowStatus CachedTable::rowStatus(int row) const
{
    return m_rows.at(std::size_t(row)).status;
}

void CachedTable::append()
{
    requireOpen();
    // Post any pending edit before a new row is added.
    if (m_state != State::Browse)
        post();
    Row row;
    // Each value starts as a null of its column's type; original stays empty, which marks the row
    // as never read.
    for (const auto &c : m_description.columns)
        row.values.append(QVariant(fb::valueType(c)));
    row.status = RowStatus::Inserted;
    m_rows.push_back(std::move(row));
    m_current = rowCount() - 1;
    m_atEnd = false;
    m_state = State::Insert;
    emit rowsReset();
    emit currentRowChanged(m_current);
    // Called last, in Insert state with the new row current, so the callback can set defaults with
    // setValue.
    if (onNewRecord)
        onNewRecord(*this);
}

void CachedTable::edit()
{
    requireOpen();
    // Calls outside Browse are ignored, so a second edit() keeps the first snapshot.
    if (m_state != State::Browse)
        return;
    // On a table with no current row, edit turns into an append.
    if (m_current < 0) {
        append();
        return;
    }
    // Snapshot of the row as it was, restored by cancel.
    m_editBuffer = std::make_unique<Row>(m_rows[std::size_t(m_current)]);
    m_state = State::Edit;
}

void CachedTable::post()
{
    requireOpen();
    if (m_state == State::Browse)
        throw DatasetError(NotEditing);
    Row &row = m_rows[std::size_t(m_current)];
    // Runs before any state change, so a missing required value throws and leaves the table in
    // Edit or Insert with its values.
    checkRequired(row);
    // Only an Unmodified row becomes Modified, and only when its values differ from the originals.
    // Inserted rows stay Inserted, and an edit that changes nothing leaves the row Unmodified.
    if (m_state == State::Edit && row.status == RowStatus::Unmodified && row.values != row.original)
        row.status = RowStatus::Modified;
    m_editBuffer.reset();
    m_state = State::Browse;
    emit rowChanged(m_current);
}

void CachedTable::cancel()
{
    requireOpen();
    if (m_state == State::Insert) {
        // An appended row has no snapshot; it is removed. The current row falls back to the
        // previous last row, or -1 when none is left.
        m_rows.erase(m_rows.begin() + m_current);
        m_current = qMin(m_current, rowCount() - 1);
        m_atEnd = m_rows.empty();
        m_state = State::Browse;
        emit rowsReset();
        return;
    }
    // In Browse, cancel does nothing.
    if (m_state == State::Edit) {
        m_rows[std::size_t(m_current)] = *m_editBuffer;
        m_editBuffer.reset();
        m_state = State::Browse;
        emit rowChanged(m_current);
    }
}

void CachedTable::remove()
{
    requireOpen();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // An edit is reverted first, so the row kept for the delete holds its values as they were
    // before the edit.
    if (m_state == State::Edit)
        cancel();
    if (m_current < 0)
        throw DatasetError(Empty);
    Row row = std::move(m_rows[std::size_t(m_current)]);
    m_rows.erase(m_rows.begin() + m_current);
    // A row never read from the database is simply dropped. The others wait in m_deleted until the
    // changes are applied.
    if (row.status != RowStatus::Inserted)
        m_deleted.push_back(std::move(row));
    // The current index stays, so it now points at the row that followed, or at the new last row.
    m_current = qMin(m_current, rowCount() - 1);
    m_atEnd = m_rows.empty();
    emit rowsReset();
}

bool CachedTable::hasPendingChanges() const
{
    return pendingChangeCount() > 0;
}

int CachedTable::pendingChangeCount() const
{
    int count = int(m_deleted.size());
    for (const Row &row : m_rows)
        if (row.status != RowStatus::Unmodified || (m_state == State::Edit && &row == &m_rows[std::size_t(m_current)]))
            ++count;
    return count;
}

void CachedTable::cancelUpdates()
{
    requireOpen();
    if (m_state != State::Browse)
        cancel();
    std::vector<Row> kept;
    for (Row &row : m_rows) {
        // Appended rows are dropped; every other row returns to its original values.
        if (row.status == RowStatus::Inserted)
            continue;
        row.values = row.original;
        row.status = RowStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    // Removed rows come back after the kept rows, not at their former places.
    for (Row &row : m_deleted) {
        row.values = row.original;
        row.status = RowStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    m_rows = std::move(kept);
    m_deleted.clear();
    // The current index is clamped into the new range, or set to -1 for an empty table.
    m_current = m_rows.empty() ? -1 : qBound(0, m_current, rowCount() - 1);
    m_atEnd = m_rows.empty();
    emit rowsReset();
}


QVariant CachedTable::sum(const QString &column) const
{
    requireOpen();
    const int index = requireColumn(m_description, column);
    const auto &c = m_description.columns[std::size_t(index)];
    // A negative scale marks a scaled integer (NUMERIC/DECIMAL). The sum is kept in a Numeric of
    // the column's scale, each value rescaled to it, and nulls are skipped.
    if (c.scale < 0) {
        Numeric total{0, c.scale};
        for (const Row &row : m_rows)
            if (!row.values[index].isNull())
                total.value += row.values[index].value<Numeric>().rescaled(c.scale);
        return QVariant::fromValue(total);
    }
    // Floating point columns are summed as double; the other columns are summed below as 64-bit
    // integers, with nulls counting as 0.
    if (c.type == SQL_FLOAT || c.type == SQL_DOUBLE || c.type == SQL_D_FLOAT) {
        double total = 0;
        for (const Row &row : m_rows)
            total += row.values[index].toDouble();
        return total;
    }
    qlonglong total = 0;
    for (const Row &row : m_rows)
        total += row.values[index].toLongLong();
    return total;
}

void CachedTable::requireOpen() const
{
    if (m_state == State::Inactive)
        throw DatasetError(Closed);
}

void CachedTable::requireEditing() const
{
    requireOpen();
    if (m_state == State::Browse)
        throw DatasetError(NotEditing);
}

void CachedTable::checkRequired(const Row &row) const
{
    // Checks columns in their SELECT order and throws for the first required column that is null,
    // naming it.
    for (std::size_t i = 0; i < m_description.columns.size(); ++i) {
        const QString &name = m_description.columns[i].name;
        if (row.values[int(i)].isNull() && isRequired(name))
            throw DatasetError(QStringLiteral("Field '%1' must have a value").arg(name));
    }
}

QVariantList CachedTable::keyValuesOf(const Row &row, bool original) const
{
    // A row never read from the database has no original values.
    const QVariantList &source = original && !row.original.isEmpty() ? row.original : row.values;
    QVariantList values;
    for (const QString &key : m_description.keyColumns)
        values << source.value(requireColumn(m_description, key));
    return values;
}

} // namespace kivo
