// Applying a cached table's changes to its update table, and the saving and cancelling
// conventions of the screens.
#include "CachedTable.h"

#include "CachedTableSql.h"
#include "DatabaseError.h"
#include "firebird/Attachment.h"
#include "firebird/Transaction.h"

namespace kivo {

namespace {
// An edit or delete that finds no row, or more than one, fails: another station changed the
// row since it was read.
void executeOnOneRow(fb::Transaction &transaction, const SqlCommand &command)
{
    fb::Statement statement(transaction, command.sql);
    statement.execute(command.params);
    if (statement.affectedRows() != 1)
        throw DatasetError(QStringLiteral("Record not found or changed by another user"));
}
} // namespace

int CachedTable::applyUpdates(fb::Transaction &transaction)
{
    requireOpen();
    if (m_state != State::Browse)
        post();
    if (m_description.keyColumns.isEmpty())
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

void CachedTable::applyInsert(fb::Transaction &transaction, int rowIndex)
{
    if (beforeInsertApply)
        beforeInsertApply(*this, transaction, rowIndex);
    const SqlCommand command = insertCommand(m_description, m_rows[std::size_t(rowIndex)].values);
    fb::execute(transaction, command.sql, command.params);
}

void CachedTable::applyUpdate(fb::Transaction &transaction, const Row &row)
{
    if (const auto command = updateCommand(m_description, row.values, row.original))
        executeOnOneRow(transaction, *command);
}

void CachedTable::applyDelete(fb::Transaction &transaction, const Row &row)
{
    executeOnOneRow(transaction, deleteCommand(m_description, keyValuesOf(row, true)));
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
