/*
 * Name lookups over a description's columns, which the statement builders use to find each
 * column's position in a row.
 */
#include "CachedTableDescription.h"

#include "DatabaseError.h"

namespace kivo {

int columnIndex(const CachedTableDescription &description, const QString &column)
{
    // When two names differ only by case, the earlier column wins.
    for (std::size_t i = 0; i < description.columns.size(); ++i)
        if (description.columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int requireColumn(const CachedTableDescription &description, const QString &column)
{
    const int index = columnIndex(description, column);
    if (index < 0)
        throw DatasetError(QStringLiteral("%1: Field '%2' not found").arg(description.name, column));
    return index;
}

} // namespace kivo
