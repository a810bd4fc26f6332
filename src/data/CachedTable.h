#pragma once

#include "CachedTableDescription.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kivo {

namespace fb {
class Attachment;
class Transaction;
} // namespace fb

// The client dataset: rows read by a SELECT, kept in memory with their inserts, edits and
// deletes, and applied to one table inside the caller's transaction.
//
// Usage follows the dataset pattern of the screens: open, move to a row, edit or append,
// set values, post; then apply (see saveCachedChanges). Misuse raises DatasetError with the
// framework texts the error reporting translates.
class CachedTable : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using UpdateRule = CachedUpdateRule;
    enum class RowStatus { Unmodified, Inserted, Modified };

    struct ApplyFailure {
        QString message;       // the database's text
        QList<qint64> codes;   // its error codes, empty for other failures
        QVariantList keyValues; // the row's key values (original ones for edits and deletes)
    };

    explicit CachedTable(QString name = {}, QObject *parent = nullptr);
    ~CachedTable() override;

    // --- definition -------------------------------------------------------------------
    const QString &name() const { return m_description.name; }
    void setSql(const QString &select) { m_sql = select; }
    const QString &sql() const { return m_sql; }
    void setParams(const QVariantList &params) { m_params = params; }
    const QVariantList &params() const { return m_params; }
    void setUpdateTable(const QString &table) { m_description.updateTable = table; }
    const QString &updateTable() const { return m_description.updateTable; }
    void setKeyColumns(const QStringList &columns) { m_description.keyColumns = columns; }
    const QStringList &keyColumns() const { return m_description.keyColumns; }
    void setUpdateRule(UpdateRule rule) { m_description.updateRule = rule; }
    // Columns never written back (joined or computed ones).
    void setExcludedColumns(const QStringList &columns) { m_description.excludedColumns = columns; }
    // An edited row writes every writable column, not only the changed ones (values the
    // SELECT defaulted, such as COALESCE(PAGEH, 69), are stored with the edit).
    void setWriteAllColumns(bool on) { m_description.writeAllColumns = on; }
    // After a successful save the rows are read again (generated and defaulted values).
    void setRefreshAfterApply(bool on) { m_refreshAfterApply = on; }
    bool refreshAfterApply() const { return m_refreshAfterApply; }

    // Called on every appended row, to fill its defaults.
    std::function<void(CachedTable &)> onNewRecord;
    // Called for every inserted row just before it is written, inside the apply transaction
    // (numbering from a generator at save time). It may change the row's values.
    std::function<void(CachedTable &, fb::Transaction &, int row)> beforeInsertApply;

    // --- opening ----------------------------------------------------------------------
    // Reads in a short read-only read-committed transaction of its own.
    void open(fb::Attachment &attachment);
    void open(fb::Transaction &transaction);
    // Opens with the columns of the SELECT and no rows (new records only).
    void openEmpty(fb::Attachment &attachment);
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    // Reads the rows again, keeping the current row by its key where it still exists.
    void refresh(fb::Attachment &attachment);

    // --- columns ----------------------------------------------------------------------
    const std::vector<fb::ColumnInfo> &columns() const { return m_description.columns; }
    int columnIndex(const QString &column) const; // -1 when not found
    bool isRequired(const QString &column) const;
    // Characters a text column of the update table holds; 0 when not text.
    int textSize(const QString &column) const;

    // --- rows ---------------------------------------------------------------------------
    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    int currentRow() const { return m_current; } // -1 when there are no rows
    void setCurrentRow(int row);
    void first();
    void next();
    bool atEnd() const { return m_atEnd; }
    bool locate(const QString &column, const QVariant &value);

    QVariant value(const QString &column) const;
    QVariant value(int row, int column) const;
    void setValue(const QString &column, const QVariant &value);
    RowStatus rowStatus(int row) const;

    // --- editing ------------------------------------------------------------------------
    void append();
    void edit();
    void post();
    void cancel();
    void remove(); // the current row; an inserted row just disappears

    bool hasPendingChanges() const;
    int pendingChangeCount() const;
    void cancelUpdates(); // discards every cached change

    // --- applying -----------------------------------------------------------------------
    // Writes every pending change in the given transaction and returns how many failed
    // (each kept in applyFailures()). Nothing is taken as saved until acceptChanges().
    int applyUpdates(fb::Transaction &transaction);
    const QList<ApplyFailure> &applyFailures() const { return m_failures; }
    // The applied changes were committed: they become the table's unmodified rows.
    void acceptChanges();

    // A simple aggregate over the visible rows, as exact as the column's type.
    QVariant sum(const QString &column) const;

signals:
    void rowsReset();
    void rowChanged(int row);
    void currentRowChanged(int row);

private:
    struct Row {
        QVariantList values;
        QVariantList original; // as read; empty for a row never read from the database
        RowStatus status = RowStatus::Unmodified;
    };
    void requireOpen() const;
    void requireEditing() const;
    void load(fb::Statement &statement);
    void checkRequired(const Row &row) const;
    void applyInsert(fb::Transaction &transaction, int row);
    void applyUpdate(fb::Transaction &transaction, const Row &row);
    void applyDelete(fb::Transaction &transaction, const Row &row);
    QVariantList keyValuesOf(const Row &row, bool original) const;

    CachedTableDescription m_description;
    QString m_sql;
    QVariantList m_params;
    bool m_refreshAfterApply = false;

    State m_state = State::Inactive;
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    int m_current = -1;
    bool m_atEnd = true;
    std::unique_ptr<Row> m_editBuffer; // the row as it was before edit/append
    QList<ApplyFailure> m_failures;
};

// The saving convention of every screen: post a pending edit; start a transaction with
// `options` unless `transaction` is already active; apply every change with no error limit;
// roll back when any change failed, else commit and accept the changes. Returns the number
// of failed changes (0 when saved). The transaction ends either way.
int saveCachedChanges(CachedTable &table, fb::Attachment &attachment,
                      std::optional<fb::Transaction> &transaction,
                      const fb::TransactionOptions &options = {});

// The cancelling convention: cancel the pending edit, discard every cached change and roll
// back the transaction when one is active.
void cancelCachedChanges(CachedTable &table, std::optional<fb::Transaction> &transaction);

} // namespace kivo
