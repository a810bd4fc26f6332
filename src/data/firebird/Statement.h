#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace kivo::fb {

class Transaction;
struct StatementState;

// What the server says of a result column.
struct ColumnInfo {
    QString name;      // alias, as the select list names it
    QString field;     // column of the table, empty for expressions
    QString relation;  // table, empty for expressions
    unsigned type = 0; // SQL_* type code without the null flag
    int subType = 0;
    int scale = 0;
    unsigned length = 0; // bytes; characters for WIN1252 text
    bool nullable = true;
    int charSet = 0;
};

// The type of the QVariants a column's values come back as.
QMetaType valueType(const ColumnInfo &column);

// A prepared statement. Parameters are positional QVariants:
//   null QVariant -> NULL; int types, Numeric, double, QString, QDate, QTime, QDateTime,
//   bool, QByteArray (binary text or blob). The server converts between compatible types.
// Values come back as: int (SMALLINT, INTEGER), qlonglong (BIGINT), Numeric (scaled),
//   double (FLOAT, DOUBLE PRECISION), QString (CHAR, VARCHAR, text blob), QByteArray
//   (OCTETS text, binary blob), QDate, QTime, QDateTime, bool; NULL as a null QVariant of
//   the column's type.
class Statement {
public:
    Statement(Transaction &transaction, const QString &sql);
    Statement(Statement &&) noexcept;
    Statement &operator=(Statement &&) noexcept;
    ~Statement();

    int parameterCount() const;
    const std::vector<ColumnInfo> &columns() const;
    int columnIndex(const QString &name) const; // -1 when there is no such column
    bool isSelect() const;

    // Runs the statement. A SELECT opens a cursor to read with next(); a statement with
    // RETURNING makes its one row current; anything else just runs.
    void execute(const QVariantList &params = {});

    // Moves to the next row of the open cursor; false after the last one (the cursor closes).
    bool next();
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    QVariantList row() const;
    qint64 affectedRows() const;
    void closeCursor();

private:
    std::unique_ptr<StatementState> m_state;
};

// Shorthands for a single statement.
qint64 execute(Transaction &transaction, const QString &sql, const QVariantList &params = {});
QVariant queryValue(Transaction &transaction, const QString &sql, const QVariantList &params = {});
std::vector<QVariantList> queryRows(Transaction &transaction, const QString &sql,
                                    const QVariantList &params = {});

} // namespace kivo::fb
