/*
 * Runs the life of a transaction. Transaction is a move-only handle over a shared
 * TransactionState, which holds the Firebird handle and is listed in its attachment's
 * liveTransactions. commit and rollback go through end(), which consumes the handle and takes the
 * state off the list; abandon rolls back what was never ended and runs from the destructor and
 * from move assignment. commitRetaining commits and keeps the same handle open.
 */
#include "Transaction.h"

#include "FbInternal.h"

namespace kivo::fb {

using namespace Firebird;

TransactionState::~TransactionState()
{
    abandon();
    if (attachment)
        attachment->liveTransactions.removeOne(this);
}

ITransaction *TransactionState::require() const
{
    if (!handle)
        throwMisuse(QStringLiteral("A transação não está ativa."));
    // Also fails when the attachment itself is no longer usable.
    attachment->require();
    return handle.get();
}

void TransactionState::end(bool commit)
{
    require();
    Status status(*attachment->client);
    // The handle is passed through consume; the state leaves the attachment's list only when
    // commit or rollback returned without check throwing.
    handle.consume([&](ITransaction *t) {
        if (commit)
            t->commit(&status);
        else
            t->rollback(&status);
        status.check();
    });
    attachment->liveTransactions.removeOne(this);
}

void TransactionState::abandon()
{
    if (!handle)
        return;
    // With an open attachment, abandoning is a rollback. If that rollback throws, or there is no
    // open attachment, the handle is just released and the state taken off the list.
    try {
        if (attachment && attachment->handle) {
            end(false);
            return;
        }
    } catch (...) {
        // Rolling back failed (the connection is gone): releasing the handle is all that is left.
    }
    handle.reset();
    if (attachment)
        attachment->liveTransactions.removeOne(this);
}

Transaction::Transaction(std::shared_ptr<TransactionState> state) : m_state(std::move(state)) {}
Transaction::Transaction(Transaction &&) noexcept = default;

Transaction &Transaction::operator=(Transaction &&other) noexcept
{
    if (this != &other) {
        // The transaction being replaced is rolled back before this object takes over the other
        // one's state.
        if (m_state)
            m_state->abandon();
        m_state = std::move(other.m_state);
    }
    return *this;
}

Transaction::~Transaction()
{
    if (m_state)
        m_state->abandon();
}

bool Transaction::isActive() const
{
    // Active needs a state, a live handle in it and an attachment whose handle is still open.
    return m_state && m_state->active() && m_state->attachment->handle;
}

void Transaction::commit()
{
    if (!m_state)
        throwMisuse(QStringLiteral("A transação não está ativa."));
    m_state->end(true);
}

void Transaction::rollback()
{
    if (!m_state)
        throwMisuse(QStringLiteral("A transação não está ativa."));
    m_state->end(false);
}

void Transaction::commitRetaining()
{
    if (!m_state)
        throwMisuse(QStringLiteral("A transação não está ativa."));
    ITransaction *t = m_state->require();
    Status status(*m_state->attachment->client);
    t->commitRetaining(&status);
    status.check();
}

} // namespace kivo::fb
