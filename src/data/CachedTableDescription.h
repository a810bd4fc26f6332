#pragma once

#include "firebird/Statement.h"

#include <QStringList>
#include <vector>

namespace kivo {

enum class CachedUpdateRule {
    KeyOnly,        // UPDATE/DELETE ... WHERE key columns = original values
    ChangedColumns, // UPDATE sets the changed columns only (WHERE key columns)
};

// What a cached table knows of its rows' columns and of the one table it writes to: all
// that the statements applying its changes are built from.
struct CachedTableDescription {
    QString name; // the dataset's name, given in its messages
    std::vector<fb::ColumnInfo> columns; // as the SELECT returns them
    QString updateTable;
    QStringList keyColumns;
    QStringList excludedColumns; // never written back (joined or computed ones)
    CachedUpdateRule updateRule = CachedUpdateRule::KeyOnly;
    bool writeAllColumns = false; // an edit writes every writable column, changed or not
};

// Column names are matched without regard to case; -1 when not found.
int columnIndex(const CachedTableDescription &description, const QString &column);
// As columnIndex, raising "<name>: Field '<column>' not found" when there is none.
int requireColumn(const CachedTableDescription &description, const QString &column);

} // namespace kivo
