/*
 * Attaches to or creates Firebird databases through the client's object interface, and starts
 * transactions on them. Connection parameters become a database parameter block and transaction
 * options become a transaction block, with the status checked after each builder call. The shared
 * attachment state holds the client, the handle, the dialect and the live transactions, and close
 * abandons those transactions before detaching. Moving onto an Attachment or destroying one closes
 * the state it drops and swallows any errors.
 */
#include "Attachment.h"

#include "FbInternal.h"
#include "Windows1252.h"

#include <ibase.h>

namespace kivo::fb {

using namespace Firebird;

namespace {

DisposablePtr<IXpbBuilder> connectionBlock(FirebirdClient &client, const ConnectionParams &params,
                                           bool creating, int pageSize)
{
    Status status(client);
    DisposablePtr<IXpbBuilder> dpb(client.util()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0));
    status.check();
    auto text = [&](unsigned char tag, const QString &value) {
        // Strings are encoded as Windows-1252 before they go into the block.
        dpb->insertString(&status, tag, toWindows1252(value).constData());
        status.check();
    };
    if (!params.user.isEmpty())
        text(isc_dpb_user_name, params.user);
    if (!params.password.isEmpty())
        text(isc_dpb_password, params.password);
    if (!params.role.isEmpty())
        text(isc_dpb_sql_role_name, params.role);
    // The character set and dialect are sent on every connection, unlike the optional credentials
    // and role.
    text(isc_dpb_lc_ctype, params.charset);
    dpb->insertInt(&status, isc_dpb_sql_dialect, params.dialect);
    status.check();
    // Only creation sets the new database's default character set and page size.
    if (creating) {
        text(isc_dpb_set_db_charset, params.charset);
        dpb->insertInt(&status, isc_dpb_page_size, pageSize);
        status.check();
    }
    return dpb;
}

Attachment open(const ConnectionParams &params, bool creating, int pageSize)
{
    FirebirdClient &client = FirebirdClient::load(params.libraryFile);
    auto dpb = connectionBlock(client, params, creating, pageSize);
    Status status(client);
    const unsigned length = dpb->getBufferLength(&status);
    const unsigned char *buffer = dpb->getBuffer(&status);
    status.check();
    const QByteArray path = params.database.toLocal8Bit();
    // The database path uses the local 8-bit encoding, unlike the block's strings.
    IAttachment *handle = creating
        ? client.provider()->createDatabase(&status, path.constData(), length, buffer)
        : client.provider()->attachDatabase(&status, path.constData(), length, buffer);
    status.check();
    // The handle is stored only after a successful check, together with the client that later
    // status objects need.
    auto state = std::make_shared<AttachmentState>();
    state->client = &client;
    state->handle = RefPtr<IAttachment>(handle);
    state->dialect = params.dialect;
    return Attachment::fromState(std::move(state));
}

} // namespace

IAttachment *AttachmentState::require() const
{
    if (!handle)
        throwMisuse(QStringLiteral("A conexão com o banco de dados está fechada."));
    return handle.get();
}

void AttachmentState::close()
{
    if (!handle)
        return;
    // The loop runs over a copy, so changes to liveTransactions during abandon cannot disturb it.
    for (TransactionState *transaction : QList<TransactionState *>(liveTransactions))
        transaction->abandon();
    Status status(*client);
    // A detach that fails throws out of close after every live transaction has already been
    // abandoned.
    handle.consume([&](IAttachment *a) {
        a->detach(&status);
        status.check();
    });
}

Attachment Attachment::connect(const ConnectionParams &params)
{
    return open(params, false, 0);
}

Attachment Attachment::create(const ConnectionParams &params, int pageSize)
{
    return open(params, true, pageSize);
}

Attachment Attachment::fromState(std::shared_ptr<AttachmentState> state)
{
    return Attachment(std::move(state));
}

Attachment::Attachment(std::shared_ptr<AttachmentState> state) : m_state(std::move(state)) {}
Attachment::Attachment(Attachment &&) noexcept = default;

Attachment &Attachment::operator=(Attachment &&other) noexcept
{
    if (this != &other) {
        // The attachment being replaced is closed first, with its errors ignored so that the move
        // stays noexcept.
        if (m_state) {
            try {
                m_state->close();
            } catch (...) {
            }
        }
        m_state = std::move(other.m_state);
    }
    return *this;
}

Attachment::~Attachment()
{
    if (!m_state)
        return;
    try {
        m_state->close();
    } catch (...) {
        // A destructor must not throw; the handle is released by its owner anyway.
    }
}

bool Attachment::isOpen() const
{
    // A moved-from Attachment has no state and counts as closed.
    return m_state && m_state->handle;
}

bool Attachment::ping()
{
    if (!isOpen())
        return false;
    Status status(*m_state->client);
    m_state->handle->ping(&status);
    // A failure comes back as false rather than as an exception, so a lost connection can be
    // probed quietly.
    return !status.failed();
}

void Attachment::close()
{
    if (m_state)
        m_state->close();
}

Transaction Attachment::begin(const TransactionOptions &options)
{
    // A moved-from attachment raises the same closed-connection message as a detached one.
    if (!m_state)
        throwMisuse(QStringLiteral("A conexão com o banco de dados está fechada."));
    IAttachment *attachment = m_state->require();
    FirebirdClient &client = *m_state->client;

    Status status(client);
    DisposablePtr<IXpbBuilder> tpb(client.util()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0));
    status.check();
    auto tag = [&](unsigned char t) {
        tpb->insertTag(&status, t);
        status.check();
    };
    tag(options.readOnly ? isc_tpb_read : isc_tpb_write);
    // Read committed also picks record-version behaviour; any other isolation becomes concurrency.
    if (options.isolation == TransactionOptions::Isolation::ReadCommitted) {
        tag(isc_tpb_read_committed);
        tag(options.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
    } else {
        tag(isc_tpb_concurrency);
    }
    tag(options.wait ? isc_tpb_wait : isc_tpb_nowait);
    // The lock timeout applies only when waiting, and a value of zero or less adds no timeout tag.
    if (options.wait && options.lockTimeoutSeconds > 0) {
        tpb->insertInt(&status, isc_tpb_lock_timeout, options.lockTimeoutSeconds);
        status.check();
    }
    const unsigned length = tpb->getBufferLength(&status);
    const unsigned char *buffer = tpb->getBuffer(&status);
    status.check();
    ITransaction *handle = attachment->startTransaction(&status, length, buffer);
    status.check();

    auto state = std::make_shared<TransactionState>();
    state->attachment = m_state;
    state->handle = RefPtr<ITransaction>(handle);
    // The transaction is registered by raw pointer so that closing the attachment can abandon the
    // ones still open.
    m_state->liveTransactions.append(state.get());
    return Transaction(std::move(state));
}

} // namespace kivo::fb
