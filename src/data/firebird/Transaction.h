#pragma once

#include <memory>

namespace kivo::fb {

struct AttachmentState;
struct TransactionState;

struct TransactionOptions {
    enum class Isolation { ReadCommitted, Snapshot };
    Isolation isolation = Isolation::ReadCommitted;
    bool recordVersion = true; // read committed: see the last committed version, never block a reader
    bool wait = true;          // wait on locks held by other transactions
    int lockTimeoutSeconds = 0; // with wait: 0 waits for as long as it takes
    bool readOnly = false;

    static TransactionOptions readWrite() { return {}; }
    static TransactionOptions readOnlyCommitted()
    {
        TransactionOptions o;
        o.readOnly = true;
        return o;
    }
};

// A transaction of one attachment. Move-only; destroying an active one rolls it back.
class Transaction {
public:
    Transaction(Transaction &&) noexcept;
    Transaction &operator=(Transaction &&) noexcept;
    ~Transaction();

    bool isActive() const;
    void commit();
    void rollback();
    void commitRetaining();

    const std::shared_ptr<TransactionState> &state() const { return m_state; }

private:
    friend class Attachment;
    explicit Transaction(std::shared_ptr<TransactionState> state);
    std::shared_ptr<TransactionState> m_state;
};

} // namespace kivo::fb
