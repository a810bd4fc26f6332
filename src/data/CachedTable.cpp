#include "CachedTable.h"

#include "DatabaseError.h"
#include "firebird/Attachment.h"
#include "firebird/Numeric.h"
#include "firebird/Transaction.h"

#include <ibase.h>

namespace kivo {

struct CachedTable::Row {
    QVariantList values;
    QVariantList original;
    RowStatus status = RowStatus::Unmodified;
};

namespace {
const QString NotEditing = QStringLiteral("Dataset not in edit or insert mode");
const QString Closed = QStringLiteral("Cannot perform this operation on a closed dataset");
const QString Empty = QStringLiteral("Cannot perform this operation on an empty dataset");
const QString Changed = QStringLiteral("Record not found or changed by another user");

bool isText(const fb::ColumnInfo &c)
{
    return c.type == SQL_TEXT || c.type == SQL_VARYING;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}
} // namespace

CachedTable::CachedTable(QString name, QObject *parent) : QObject(parent), m_name(std::move(name)) {}
CachedTable::~CachedTable() = default;

void CachedTable::open(fb::Attachment &attachment)
{
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    open(transaction);
    transaction.commit();
}

void CachedTable::open(fb::Transaction &transaction)
{
    fb::Statement statement(transaction, m_sql);
    statement.execute(m_params);
    load(statement);
}

void CachedTable::openEmpty(fb::Attachment &attachment)
{
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    fb::Statement statement(transaction, m_sql);
    m_columns = statement.columns();
    m_rows.clear();
    m_deleted.clear();
    m_editBuffer.reset();
    m_current = -1;
    m_atEnd = true;
    m_state = State::Browse;
    transaction.commit();
    emit rowsReset();
}

void CachedTable::load(fb::Statement &statement)
{
    m_columns = statement.columns();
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
    const QVariantList key = m_current >= 0 && !m_keyColumns.isEmpty()
        ? keyValuesOf(m_rows[std::size_t(m_current)], false) : QVariantList();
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
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

namespace {
int requireColumn(const CachedTable &table, const QString &column)
{
    const int index = table.columnIndex(column);
    if (index < 0)
        throw DatasetError(QStringLiteral("%1: Field '%2' not found").arg(table.name(), column));
    return index;
}
} // namespace

bool CachedTable::isRequired(const QString &column) const
{
    const auto &c = m_columns[std::size_t(requireColumn(*this, column))];
    return !c.nullable && !m_excluded.contains(c.name, Qt::CaseInsensitive)
        && c.relation.compare(m_updateTable, Qt::CaseInsensitive) == 0;
}

int CachedTable::textSize(const QString &column) const
{
    const auto &c = m_columns[std::size_t(requireColumn(*this, column))];
    return isText(c) ? int(c.length) : 0;
}

int CachedTable::rowCount() const
{
    return int(m_rows.size());
}

void CachedTable::setCurrentRow(int row)
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    if (row < 0 || row >= rowCount())
        return;
    m_current = row;
    m_atEnd = false;
    emit currentRowChanged(row);
}

void CachedTable::first()
{
    requireOpen();
    if (m_rows.empty()) {
        m_atEnd = true;
        return;
    }
    setCurrentRow(0);
}

void CachedTable::next()
{
    requireOpen();
    if (m_current + 1 >= rowCount()) {
        m_atEnd = true;
        return;
    }
    setCurrentRow(m_current + 1);
}

bool CachedTable::locate(const QString &column, const QVariant &value)
{
    requireOpen();
    const int index = requireColumn(*this, column);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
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
    const int index = requireColumn(*this, column);
    if (m_current < 0)
        return QVariant(fb::valueType(m_columns[std::size_t(index)]));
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
    const int index = requireColumn(*this, column);
    QVariant stored = value;
    const auto &c = m_columns[std::size_t(index)];
    // Text longer than its column is cut to the column's size, as a string field would.
    if (isText(c) && value.typeId() == QMetaType::QString && value.toString().size() > qsizetype(c.length))
        stored = value.toString().left(qsizetype(c.length));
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
    if (m_state != State::Browse)
        post();
    Row row;
    for (const auto &c : m_columns)
        row.values.append(QVariant(fb::valueType(c)));
    row.status = RowStatus::Inserted;
    m_rows.push_back(std::move(row));
    m_current = rowCount() - 1;
    m_atEnd = false;
    m_state = State::Insert;
    emit rowsReset();
    emit currentRowChanged(m_current);
    if (onNewRecord)
        onNewRecord(*this);
}

void CachedTable::edit()
{
    requireOpen();
    if (m_state != State::Browse)
        return;
    if (m_current < 0) {
        append();
        return;
    }
    m_editBuffer = std::make_unique<Row>(m_rows[std::size_t(m_current)]);
    m_state = State::Edit;
}

void CachedTable::post()
{
    requireOpen();
    if (m_state == State::Browse)
        throw DatasetError(NotEditing);
    Row &row = m_rows[std::size_t(m_current)];
    checkRequired(row);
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
        m_rows.erase(m_rows.begin() + m_current);
        m_current = qMin(m_current, rowCount() - 1);
        m_atEnd = m_rows.empty();
        m_state = State::Browse;
        emit rowsReset();
        return;
    }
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
    if (m_state == State::Edit)
        cancel();
    if (m_current < 0)
        throw DatasetError(Empty);
    Row row = std::move(m_rows[std::size_t(m_current)]);
    m_rows.erase(m_rows.begin() + m_current);
    if (row.status != RowStatus::Inserted)
        m_deleted.push_back(std::move(row));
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
        if (row.status == RowStatus::Inserted)
            continue;
        row.values = row.original;
        row.status = RowStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    for (Row &row : m_deleted) {
        row.values = row.original;
        row.status = RowStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    m_rows = std::move(kept);
    m_deleted.clear();
    m_current = m_rows.empty() ? -1 : qBound(0, m_current, rowCount() - 1);
    m_atEnd = m_rows.empty();
    emit rowsReset();
}

int CachedTable::applyUpdates(fb::Transaction &transaction)
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    if (m_keyColumns.isEmpty())
        throw DatasetError(QStringLiteral("Unable to find record. No key specified"));
    m_failures.clear();
    auto attempt = [&](const Row &row, auto &&write) {
        try {
            write();
        } catch (const DatabaseError &e) {
            m_failures.append({e.message(), e.errorCodes(), keyValuesOf(row, true)});
        } catch (const Error &e) {
            m_failures.append({e.message(), {}, keyValuesOf(row, true)});
        }
    };
    for (const Row &row : m_deleted)
        attempt(row, [&] { applyDelete(transaction, row); });
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (row.status == RowStatus::Modified)
            attempt(row, [&] { applyUpdate(transaction, row); });
        else if (row.status == RowStatus::Inserted)
            attempt(row, [&] { applyInsert(transaction, int(i)); });
    }
    return int(m_failures.size());
}

void CachedTable::acceptChanges()
{
    m_deleted.clear();
    for (Row &row : m_rows) {
        row.original = row.values;
        row.status = RowStatus::Unmodified;
    }
}

QVariant CachedTable::sum(const QString &column) const
{
    requireOpen();
    const int index = requireColumn(*this, column);
    const auto &c = m_columns[std::size_t(index)];
    if (c.scale < 0) {
        Numeric total{0, c.scale};
        for (const Row &row : m_rows)
            if (!row.values[index].isNull())
                total.value += row.values[index].value<Numeric>().rescaled(c.scale);
        return QVariant::fromValue(total);
    }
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
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const QString &name = m_columns[i].name;
        if (row.values[int(i)].isNull() && isRequired(name))
            throw DatasetError(QStringLiteral("Field '%1' must have a value").arg(name));
    }
}

QStringList CachedTable::writableColumns() const
{
    QStringList out;
    for (const auto &c : m_columns) {
        if (m_excluded.contains(c.name, Qt::CaseInsensitive))
            continue;
        if (c.relation.isEmpty() || c.relation.compare(m_updateTable, Qt::CaseInsensitive) == 0)
            out << c.name;
    }
    return out;
}

QVariantList CachedTable::keyValuesOf(const Row &row, bool original) const
{
    // A row never read from the database has no original values.
    const QVariantList &source = original && !row.original.isEmpty() ? row.original : row.values;
    QVariantList values;
    for (const QString &key : m_keyColumns)
        values << source.value(requireColumn(*this, key));
    return values;
}

namespace {
// The table's own name of a column: its field when it comes from the table, else its alias.
QString fieldName(const fb::ColumnInfo &c)
{
    return c.field.isEmpty() || c.relation.isEmpty() ? c.name : c.field;
}

void requireOneRow(qint64 affected)
{
    if (affected != 1)
        throw DatasetError(Changed);
}
} // namespace

void CachedTable::applyInsert(fb::Transaction &transaction, int rowIndex)
{
    if (beforeInsertApply)
        beforeInsertApply(*this, transaction, rowIndex);
    const Row &row = m_rows[std::size_t(rowIndex)];
    QStringList names, marks;
    QVariantList values;
    for (const QString &column : writableColumns()) {
        const int index = columnIndex(column);
        names << fieldName(m_columns[std::size_t(index)]);
        marks << QStringLiteral("?");
        values << row.values[index];
    }
    fb::execute(transaction, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(m_updateTable, names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                values);
}

void CachedTable::applyUpdate(fb::Transaction &transaction, const Row &row)
{
    QStringList sets, conditions;
    QVariantList values, conditionValues;
    for (const QString &column : writableColumns()) {
        const int index = columnIndex(column);
        const bool changed = !sameValue(row.values[index], row.original[index]);
        if (!changed && !m_writeAllColumns)
            continue;
        const QString field = fieldName(m_columns[std::size_t(index)]);
        sets << field + QLatin1String(" = ?");
        values << row.values[index];
        if (!changed)
            continue;
        // Changed-columns rule: the row must still hold what this station read.
        if (m_updateRule == UpdateRule::ChangedColumns && !m_keyColumns.contains(column, Qt::CaseInsensitive)) {
            if (row.original[index].isNull()) {
                conditions << field + QLatin1String(" IS NULL");
            } else {
                conditions << field + QLatin1String(" = ?");
                conditionValues << row.original[index];
            }
        }
    }
    if (sets.isEmpty())
        return;
    for (const QString &key : m_keyColumns) {
        const int index = requireColumn(*this, key);
        conditions.prepend(fieldName(m_columns[std::size_t(index)]) + QLatin1String(" = ?"));
        conditionValues.prepend(row.original[index]);
    }
    fb::Statement statement(transaction, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                             .arg(m_updateTable, sets.join(QLatin1String(", ")),
                                                  conditions.join(QLatin1String(" AND "))));
    statement.execute(values + conditionValues);
    requireOneRow(statement.affectedRows());
}

void CachedTable::applyDelete(fb::Transaction &transaction, const Row &row)
{
    QStringList conditions;
    for (const QString &key : m_keyColumns)
        conditions << fieldName(m_columns[std::size_t(requireColumn(*this, key))]) + QLatin1String(" = ?");
    fb::Statement statement(transaction, QStringLiteral("DELETE FROM %1 WHERE %2")
                                             .arg(m_updateTable, conditions.join(QLatin1String(" AND "))));
    statement.execute(keyValuesOf(row, true));
    requireOneRow(statement.affectedRows());
}

int saveCachedChanges(CachedTable &table, fb::Attachment &attachment, std::optional<fb::Transaction> &transaction,
                      const fb::TransactionOptions &options)
{
    if (table.state() == CachedTable::State::Edit || table.state() == CachedTable::State::Insert)
        table.post();
    if (!transaction || !transaction->isActive())
        transaction.emplace(attachment.begin(options));
    // Whatever ends this save, the transaction must not stay registered as active: later
    // writes would join it and never be committed.
    const auto abandon = [&transaction] {
        try {
            if (transaction && transaction->isActive())
                transaction->rollback();
        } catch (...) {
            // The connection is gone; the engine drops the transaction with it.
        }
        transaction.reset();
    };
    try {
        const int failures = table.hasPendingChanges() ? table.applyUpdates(*transaction) : 0;
        if (failures > 0) {
            abandon();
            return failures;
        }
        transaction->commit();
    } catch (...) {
        abandon();
        throw;
    }
    transaction.reset();
    table.acceptChanges();
    if (table.refreshAfterApply())
        table.refresh(attachment);
    return 0;
}

void cancelCachedChanges(CachedTable &table, std::optional<fb::Transaction> &transaction)
{
    if (table.isOpen())
        table.cancelUpdates();
    if (transaction && transaction->isActive())
        transaction->rollback();
    transaction.reset();
}

} // namespace kivo
