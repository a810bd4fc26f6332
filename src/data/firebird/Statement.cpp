/*
 * Runs SQL within a transaction. Construction prepares the statement and records its input and
 * output metadata, the column descriptions and an output buffer sized to one row. execute builds a
 * ParameterMessage; for a SELECT it opens a cursor that next() walks, decoding each fetched row
 * into StatementState::row, and for other statements it runs at once and decodes any returned row.
 * value and row read only that current row. The free functions at the end wrap the sequence of
 * preparing, executing and reading into a single call.
 */
#include "Statement.h"

#include "DatabaseError.h"
#include "FbInternal.h"
#include "Numeric.h"
#include "ParameterMessage.h"
#include "Transaction.h"
#include "ValueCodec.h"
#include "Windows1252.h"

#include <ibase.h>

namespace kivo::fb {

using namespace Firebird;

struct StatementState {
    // Shared ownership keeps the transaction state, and through it the attachment state, alive for
    // as long as the statement.
    std::shared_ptr<TransactionState> transaction;
    RefPtr<IStatement> handle;
    RefPtr<IMessageMetadata> input;
    RefPtr<IMessageMetadata> output;
    std::vector<ColumnInfo> columns;
    // One buffer, reused for every fetched row and for a returned row.
    QByteArray outBuffer;
    RefPtr<IResultSet> cursor;
    // The statement type reported by the server; isSelect tests it.
    unsigned type = 0;
    bool cursorOpen = false; // between execute() of a SELECT and the end of its rows
    // True only while row holds a decoded row that can be read.
    bool hasRow = false;
    QVariantList row;
    // Set by execute for non-SELECT statements; 0 after a SELECT.
    qint64 affected = 0;

    FirebirdClient &client() const { return *transaction->attachment->client; }

    // The flags are cleared first, so the state shows no cursor even when close throws; after a
    // failed close the cursor is still owned and is released later.
    void closeCursor()
    {
        hasRow = false;
        cursorOpen = false;
        if (!cursor)
            return;
        Status status(client());
        cursor.consume([&](IResultSet *r) {
            r->close(&status);
            status.check();
        });
    }

    // The codec is built from the live handles on each call, so require throws once the
    // transaction or connection is gone.
    void decodeRow()
    {
        ValueCodec codec(client(), transaction->attachment->require(), transaction->require());
        row.clear();
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.append(codec.decode(output.get(), static_cast<unsigned>(i), columns[i], outBuffer));
        hasRow = true;
    }
};

namespace {

// name comes from the alias; type has its nullable bit cleared, as in ParameterMessage.
std::vector<ColumnInfo> describe(FirebirdClient &client, IMessageMetadata *meta)
{
    Status status(client);
    const unsigned count = meta->getCount(&status);
    status.check();
    std::vector<ColumnInfo> columns;
    columns.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ColumnInfo c;
        c.name = fromWindows1252(meta->getAlias(&status, i));
        c.field = fromWindows1252(meta->getField(&status, i));
        c.relation = fromWindows1252(meta->getRelation(&status, i));
        c.type = meta->getType(&status, i) & ~1u;
        c.subType = meta->getSubType(&status, i);
        c.scale = meta->getScale(&status, i);
        c.length = meta->getLength(&status, i);
        c.nullable = meta->isNullable(&status, i);
        c.charSet = static_cast<int>(meta->getCharSet(&status, i));
        status.check();
        columns.push_back(c);
    }
    return columns;
}

bool isSelectType(unsigned type)
{
    // Both plain SELECT and SELECT ... FOR UPDATE produce a cursor.
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

} // namespace

// A transaction without state is refused; require then also rejects one that has already ended.
Statement::Statement(Transaction &transaction, const QString &sql) : m_state(std::make_unique<StatementState>())
{
    if (!transaction.state())
        throwMisuse(QStringLiteral("A transação não está ativa."));
    m_state->transaction = transaction.state();
    ITransaction *tra = m_state->transaction->require();
    AttachmentState &attachment = *m_state->transaction->attachment;
    FirebirdClient &client = *attachment.client;

    Status status(client);
    const QByteArray text = toWindows1252(sql);
    // The text is sent in Windows-1252 with the attachment's dialect; metadata is fetched during
    // the prepare.
    IStatement *handle = attachment.require()->prepare(&status, tra, static_cast<unsigned>(text.size()),
                                                       text.constData(), static_cast<unsigned>(attachment.dialect),
                                                       IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    // Stored right after the check, so if a later step throws the reference is released by
    // m_state.
    m_state->handle = RefPtr<IStatement>(handle);
    m_state->type = handle->getType(&status);
    status.check();
    m_state->input = RefPtr<IMessageMetadata>(handle->getInputMetadata(&status));
    status.check();
    m_state->output = RefPtr<IMessageMetadata>(handle->getOutputMetadata(&status));
    status.check();
    // Columns are described once here; a statement with no output has none.
    m_state->columns = describe(client, m_state->output.get());
    const unsigned length = m_state->output->getMessageLength(&status);
    status.check();
    m_state->outBuffer = QByteArray(static_cast<qsizetype>(length), '\0');
}

Statement::Statement(Statement &&) noexcept = default;
Statement &Statement::operator=(Statement &&) noexcept = default;

Statement::~Statement()
{
    // A moved-from Statement has no state.
    if (!m_state || !m_state->handle)
        return;
    try {
        // Errors here are swallowed because a destructor must not throw.
        m_state->closeCursor();
    } catch (...) {
    }
    m_state->cursor.reset();
    // Freeing needs a live connection; without one, releasing the reference is enough.
    try {
        // After the attachment is closed its handle is empty, so free is skipped.
        if (m_state->transaction->attachment->handle) {
            Status status(m_state->client());
            m_state->handle.consume([&](IStatement *s) {
                s->free(&status);
                status.check();
            });
        }
    } catch (...) {
        // The statement could not be freed on the server: the reference is released below.
    }
    // Releases the reference if free threw, since consume then keeps the pointer.
    m_state->handle.reset();
}

int Statement::parameterCount() const
{
    Status status(m_state->client());
    const unsigned count = m_state->input->getCount(&status);
    status.check();
    return static_cast<int>(count);
}

const std::vector<ColumnInfo> &Statement::columns() const
{
    return m_state->columns;
}

int Statement::columnIndex(const QString &name) const
{
    // First case-insensitive alias match wins; -1 when none matches.
    for (std::size_t i = 0; i < m_state->columns.size(); ++i)
        if (m_state->columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool Statement::isSelect() const
{
    return isSelectType(m_state->type);
}

void Statement::execute(const QVariantList &params)
{
    StatementState &s = *m_state;
    // Fails before anything changes if the transaction has ended.
    ITransaction *tra = s.transaction->require();
    // Executing again discards the previous cursor and row.
    s.closeCursor();
    s.row.clear();
    s.affected = 0;

    ValueCodec codec(s.client(), s.transaction->attachment->require(), tra);
    // Parameters are encoded, and blobs written, before the statement runs.
    ParameterMessage message(s.client(), codec, s.input.get(), params);
    Status status(s.client());
    if (isSelect()) {
        // Only the cursor is opened; rows arrive through next().
        s.cursor = RefPtr<IResultSet>(s.handle->openCursor(&status, tra, message.metadata(), message.buffer(),
                                                           s.output.get(), 0));
        status.check();
        s.cursorOpen = true;
        return;
    }
    // A non-SELECT statement with output columns returns its single row straight into outBuffer.
    const bool returning = !s.columns.empty();
    s.handle->execute(&status, tra, message.metadata(), message.buffer(), returning ? s.output.get() : nullptr,
                      returning ? s.outBuffer.data() : nullptr);
    status.check();
    s.affected = static_cast<qint64>(s.handle->getAffectedRecords(&status));
    status.check();
    if (returning)
        s.decodeRow();
}

bool Statement::next()
{
    StatementState &s = *m_state;
    // After next() has returned false the cursor is closed, so calling it again throws.
    if (!s.cursorOpen)
        throwMisuse(QStringLiteral("Não há consulta aberta: a leitura passou do fim do resultado."));
    s.transaction->require();
    Status status(s.client());
    const int result = s.cursor->fetchNext(&status, s.outBuffer.data());
    status.check();
    // Any result other than a row ends the cursor and releases it.
    if (result != IStatus::RESULT_OK) {
        s.closeCursor();
        return false;
    }
    s.decodeRow();
    return true;
}

QVariant Statement::value(int column) const
{
    // Reading before the first next(), or after the rows have ended, throws.
    if (!m_state->hasRow)
        throwMisuse(QStringLiteral("Não há linha corrente para ler."));
    if (column < 0 || column >= m_state->row.size())
        throwMisuse(QStringLiteral("A coluna %1 não existe no resultado.").arg(column));
    return m_state->row.at(column);
}

QVariant Statement::value(const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throwMisuse(QStringLiteral("A coluna \"%1\" não existe no resultado.").arg(column));
    return value(index);
}

QVariantList Statement::row() const
{
    if (!m_state->hasRow)
        throwMisuse(QStringLiteral("Não há linha corrente para ler."));
    return m_state->row;
}

qint64 Statement::affectedRows() const
{
    return m_state->affected;
}

void Statement::closeCursor()
{
    m_state->closeCursor();
}

// Returns the count of affected rows; for a SELECT that is 0, and the unread cursor is closed when
// the statement is destroyed.
qint64 execute(Transaction &transaction, const QString &sql, const QVariantList &params)
{
    Statement statement(transaction, sql);
    statement.execute(params);
    return statement.affectedRows();
}

// Gives the first column of the first row, or a null QVariant when there is no row or no column.
QVariant queryValue(Transaction &transaction, const QString &sql, const QVariantList &params)
{
    Statement statement(transaction, sql);
    statement.execute(params);
    if (statement.isSelect()) {
        if (!statement.next())
            return {};
        const QVariant first = statement.value(0);
        statement.closeCursor();
        return first;
    }
    // For a non-SELECT statement, this reads the row decoded during execute.
    return statement.columns().empty() ? QVariant() : statement.value(0);
}

// Meant for SELECT only: for any other statement no cursor is opened, and the first next() throws.
std::vector<QVariantList> queryRows(Transaction &transaction, const QString &sql, const QVariantList &params)
{
    Statement statement(transaction, sql);
    statement.execute(params);
    std::vector<QVariantList> rows;
    while (statement.next())
        rows.push_back(statement.row());
    return rows;
}

} // namespace kivo::fb
