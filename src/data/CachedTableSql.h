#pragma once

#include "CachedTableDescription.h"

#include <QVariant>
#include <optional>

namespace kivo {

// A statement text with its positional parameters.
struct SqlCommand {
    QString sql;
    QVariantList params;
};

// The statements that write one cached row to the table it was read from. Columns are
// named by their field in that table; joined and excluded columns are left out.

// Null equals only null; other values compare as values.
bool sameValue(const QVariant &a, const QVariant &b);

// The columns written back, as the SELECT names them: those of the update table and
// computed ones, less the excluded.
QStringList writableColumns(const CachedTableDescription &description);

SqlCommand insertCommand(const CachedTableDescription &description, const QVariantList &values);

// The UPDATE of an edited row, found by the original values of its key columns; nothing
// when no column is to be written. Under the changed-columns rule the row must also still
// hold the original value of every changed column.
std::optional<SqlCommand> updateCommand(const CachedTableDescription &description, const QVariantList &values,
                                        const QVariantList &original);

SqlCommand deleteCommand(const CachedTableDescription &description, const QVariantList &keyValues);

} // namespace kivo
