#pragma once

// Internal to the access layer: owning pointers for Firebird interfaces, the per-call status
// object and the shared state behind Attachment, Transaction and Statement.

#include "FirebirdClient.h"

#include <firebird/Interface.h>

#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace kivo::fb {

// Owns one reference of a reference-counted interface (attachment, transaction,
// statement, result set, blob, metadata).
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T *p) : m_p(p) {}
    RefPtr(const RefPtr &) = delete;
    RefPtr &operator=(const RefPtr &) = delete;
    RefPtr(RefPtr &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    RefPtr &operator=(RefPtr &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_p = std::exchange(o.m_p, nullptr);
        }
        return *this;
    }
    ~RefPtr() { reset(); }

    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void reset()
    {
        if (m_p)
            std::exchange(m_p, nullptr)->release();
    }

    // Runs an operation after which Firebird has freed the interface itself when it
    // succeeds (commit, rollback, detach, close, free). On success the pointer is
    // forgotten; when the operation throws, this pointer still owns it and releases it.
    template <typename Operation>
    void consume(Operation &&operation)
    {
        operation(m_p);
        m_p = nullptr;
    }

private:
    T *m_p = nullptr;
};

// Owns an interface that is disposed of rather than released (status, builders).
template <typename T>
class DisposablePtr {
public:
    explicit DisposablePtr(T *p = nullptr) : m_p(p) {}
    DisposablePtr(const DisposablePtr &) = delete;
    DisposablePtr &operator=(const DisposablePtr &) = delete;
    DisposablePtr(DisposablePtr &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    ~DisposablePtr()
    {
        if (m_p)
            m_p->dispose();
    }
    T *get() const { return m_p; }
    T *operator->() const { return m_p; }

private:
    T *m_p = nullptr;
};

// A fresh status object for one call; check() turns an error into DatabaseError.
class Status {
public:
    explicit Status(FirebirdClient &client);
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *operator&() { return &m_wrapper; }
    bool failed() const;
    void check();

private:
    FirebirdClient &m_client;
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// Throws a DatabaseError of the layer's own (no codes) with a Portuguese text.
[[noreturn]] void throwMisuse(const QString &message);

struct TransactionState;

struct AttachmentState {
    FirebirdClient *client = nullptr;
    RefPtr<Firebird::IAttachment> handle;
    int dialect = 3;
    QList<TransactionState *> liveTransactions;

    Firebird::IAttachment *require() const;
    void close(); // rolls back the live transactions, then detaches
};

struct TransactionState {
    std::shared_ptr<AttachmentState> attachment;
    RefPtr<Firebird::ITransaction> handle;

    ~TransactionState();
    bool active() const { return static_cast<bool>(handle); }
    Firebird::ITransaction *require() const;
    void end(bool commit); // commit or roll back, then forget the handle
    void abandon();        // rollback that never throws
};

} // namespace kivo::fb
