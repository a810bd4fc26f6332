/*
 * Records cheque events in CHEQUE_EVENTO within the transaction it was built with. Both statements
 * are prepared once in the constructor; when prepareIfPresent gives no insert statement, nothing
 * is prepared and both record calls do nothing. Each event is stored as its text, along with the
 * system user and station name taken from the environment.
 */
#include "ChequeEventLog.h"

#include "context/Environment.h"
#include "register/RegisterFailures.h"

namespace kivo {

namespace {

const QString insertSql = QStringLiteral(
    "INSERT INTO CHEQUE_EVENTO (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, EVENTO, DESCRICAO, USUARIO_SISTEMA, ESTACAO) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

const QString rowKeySql = QStringLiteral("SELECT BANCO, AGENCIA, CONTA, CHEQUE FROM CHEQUE_CONTROLE WHERE NUMERO = ?");

// Empty values become NULL; others are cut to the given size, 200 for the description and 63 for
// user and station.
QVariant orNull(const QString &value, int size)
{
    return value.isEmpty() ? QVariant() : QVariant(value.left(size));
}

} // namespace

// Voided, and any value outside the listed cases, is stored as INUTILIZADO.
QString ChequeEventLog::text(Event event)
{
    switch (event) {
    case Event::Printed:
        return QStringLiteral("IMPRESSO");
    case Event::Reprinted:
        return QStringLiteral("REIMPRESSO");
    case Event::Deleted:
        return QStringLiteral("EXCLUIDO");
    case Event::Restored:
        return QStringLiteral("RESTAURADO");
    case Event::Voided:
        break;
    }
    return QStringLiteral("INUTILIZADO");
}

ChequeEventLog::ChequeEventLog(fb::Transaction &transaction, const Environment &environment)
    : m_insert(prepareIfPresent(transaction, insertSql)),
      m_systemUser(environment.systemUser()), m_station(environment.stationName())
{
    // The lookup is prepared only when the insert was, so m_rowKey being set implies m_insert is
    // set.
    if (m_insert)
        m_rowKey.emplace(transaction, rowKeySql);
}

void ChequeEventLog::record(Event event, const LeafKey &leaf, std::optional<int> registerRow,
                            const QString &description)
{
    if (!m_insert)
        return;
    m_insert->execute({registerRow ? QVariant(*registerRow) : QVariant(), leaf.bank, leaf.agency, leaf.account,
                       leaf.cheque, text(event), orNull(description, 200), orNull(m_systemUser, 63),
                       orNull(m_station, 63)});
}

// Looks up the register row's bank, agency, account and cheque and records under that key; a row
// that is not found records nothing.
void ChequeEventLog::record(Event event, int registerRow, const QString &description)
{
    if (!m_rowKey)
        return;
    m_rowKey->execute({registerRow});
    if (!m_rowKey->next())
        return;
    const QVariantList row = m_rowKey->row();
    // Only the first row is read; the cursor is closed before the insert runs.
    m_rowKey->closeCursor();
    record(event, LeafKey::of(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString()),
           registerRow, description);
}

} // namespace kivo
