#pragma once

#include "FirebirdClient.h"
#include "Transaction.h"

#include <QString>
#include <memory>

namespace kivo::fb {

struct AttachmentState;

struct ConnectionParams {
    QString libraryFile = FirebirdClient::libraryFileFor({}); // client library file name
    QString database;     // "host[/port]:path" for a server, a plain path for the embedded engine
    QString user;
    QString password;
    QString role;
    QString charset = QStringLiteral("WIN1252");
    int dialect = 3;

};

// One connection to a database. Move-only; closing (or destroying) it rolls back the
// transactions still active on it and detaches. Statements and transactions that outlive
// it raise a DatabaseError instead of touching a closed connection.
class Attachment {
public:
    static Attachment connect(const ConnectionParams &params);
    // Creates the database file with default character set params.charset, dialect 3.
    static Attachment create(const ConnectionParams &params, int pageSize = 8192);

    Attachment(Attachment &&) noexcept;
    Attachment &operator=(Attachment &&) noexcept;
    ~Attachment();

    bool isOpen() const;
    // Whether the database still answers: false when closed or the connection is lost.
    bool ping();
    void close();

    Transaction begin(const TransactionOptions &options = {});

    const std::shared_ptr<AttachmentState> &state() const { return m_state; }
    static Attachment fromState(std::shared_ptr<AttachmentState> state);

private:
    explicit Attachment(std::shared_ptr<AttachmentState> state);
    std::shared_ptr<AttachmentState> m_state;
};

} // namespace kivo::fb
