/*
 * Builds the INSERT, UPDATE and DELETE texts that write one cached row back to its update table,
 * with parameters listed in the order of their question marks. writableColumns chooses the columns
 * that take part, and fieldName turns each one into the table's field name. updateCommand compares
 * current and original values to decide what is set and what guards the WHERE.
 */
#include "CachedTableSql.h"

namespace kivo {

namespace {
// The table's own name of a column: its field when it comes from the table, else its alias.
QString fieldName(const fb::ColumnInfo &c)
{
    // A column with no source relation or no source field, such as a computed one, is written
    // under its SELECT name.
    return c.field.isEmpty() || c.relation.isEmpty() ? c.name : c.field;
}

QString keyField(const CachedTableDescription &description, const QString &key)
{
    return fieldName(description.columns[std::size_t(requireColumn(description, key))]);
}
} // namespace

bool sameValue(const QVariant &a, const QVariant &b)
{
    // So clearing a field to null, or filling one that was null, counts as a change in
    // updateCommand.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

QStringList writableColumns(const CachedTableDescription &description)
{
    QStringList out;
    for (const auto &c : description.columns) {
        if (description.excludedColumns.contains(c.name, Qt::CaseInsensitive))
            continue;
        // Columns with no relation stay in, so computed columns reach the statements unless they
        // are excluded.
        if (c.relation.isEmpty() || c.relation.compare(description.updateTable, Qt::CaseInsensitive) == 0)
            out << c.name;
    }
    return out;
}

SqlCommand insertCommand(const CachedTableDescription &description, const QVariantList &values)
{
    QStringList names, marks;
    SqlCommand command;
    for (const QString &column : writableColumns(description)) {
        const int index = columnIndex(description, column);
        names << fieldName(description.columns[std::size_t(index)]);
        marks << QStringLiteral("?");
        // values is indexed by SELECT position, which is found again by name for each writable
        // column.
        command.params << values[index];
    }
    command.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(description.updateTable, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    return command;
}

std::optional<SqlCommand> updateCommand(const CachedTableDescription &description, const QVariantList &values,
                                        const QVariantList &original)
{
    QStringList sets, conditions;
    QVariantList setValues, conditionValues;
    for (const QString &column : writableColumns(description)) {
        const int index = columnIndex(description, column);
        const bool changed = !sameValue(values[index], original[index]);
        // With writeAllColumns, unchanged columns are still set to their current value, but they
        // never add a condition.
        if (!changed && !description.writeAllColumns)
            continue;
        const QString field = fieldName(description.columns[std::size_t(index)]);
        sets << field + QLatin1String(" = ?");
        setValues << values[index];
        if (!changed)
            continue;
        // Changed-columns rule: the row must still hold what this station read.
        if (description.updateRule == CachedUpdateRule::ChangedColumns
            && !description.keyColumns.contains(column, Qt::CaseInsensitive)) {
            // A null original needs IS NULL, because "= ?" with a null parameter never matches a
            // row.
            if (original[index].isNull()) {
                conditions << field + QLatin1String(" IS NULL");
            } else {
                conditions << field + QLatin1String(" = ?");
                conditionValues << original[index];
            }
        }
    }
    // An edit that put back every original value produces no statement at all.
    if (sets.isEmpty())
        return std::nullopt;
    // Each key is prepended, so keys end up in reverse order, with each condition still paired
    // with its value. For example, keys A and B give "WHERE B = ? AND A = ? ...", with original B
    // and then original A as parameters.
    for (const QString &key : description.keyColumns) {
        conditions.prepend(keyField(description, key) + QLatin1String(" = ?"));
        conditionValues.prepend(original[requireColumn(description, key)]);
    }
    return SqlCommand{QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(description.updateTable, sets.join(QLatin1String(", ")),
                               conditions.join(QLatin1String(" AND "))),
                      setValues + conditionValues};
}

SqlCommand deleteCommand(const CachedTableDescription &description, const QVariantList &keyValues)
{
    QStringList conditions;
    for (const QString &key : description.keyColumns)
        conditions << keyField(description, key) + QLatin1String(" = ?");
    // keyValues are passed through as given, so they must match keyColumns one for one and in the
    // same order.
    return {QStringLiteral("DELETE FROM %1 WHERE %2").arg(description.updateTable, conditions.join(QLatin1String(" AND "))),
            keyValues};
}

} // namespace kivo
