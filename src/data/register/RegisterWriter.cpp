#include "RegisterWriter.h"

#include "DatabaseError.h"
#include "RegisterEntry.h"
#include "RegisterFailures.h"
#include "firebird/ConnectionLoss.h"
#include "firebird/Transaction.h"

#include <ibase.h>

namespace kivo {

namespace {

// Every station that records a cheque first takes its row in CHEQUE_CONTROLE_CHAVE; a second
// station recording the same cheque waits there until the first ends, so the look for the
// cheque that follows sees its row. CHEQUE_CONTROLE itself has no unique key: older
// databases may hold duplicates from before, and they stay readable as they are.
const QString claimChequeSql = QStringLiteral(
    "UPDATE OR INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) "
    "VALUES (COALESCE(UPPER(CAST(? AS VARCHAR(30))), ''), COALESCE(UPPER(CAST(? AS VARCHAR(10))), ''), "
    "COALESCE(UPPER(CAST(? AS VARCHAR(30))), ''), COALESCE(UPPER(CAST(? AS VARCHAR(30))), '')) "
    "MATCHING (CHEQUE, BANCO, AGENCIA, CONTA)");

// NUMERO, EMPRESA, DATA and VALOR, then the text columns.
QString insertSql()
{
    QStringList columns{QStringLiteral("NUMERO"), QStringLiteral("EMPRESA"), QStringLiteral("DATA"),
                        QStringLiteral("VALOR")};
    for (const RegisterEntry::TextColumn &column : RegisterEntry::textColumns())
        columns << QString::fromLatin1(column.name);
    // NUMERO is taken from GEN_CHEQUES at save time, in save order, as every inserted row is.
    QStringList marks{QStringLiteral("GEN_ID(GEN_CHEQUES, 1)")};
    for (qsizetype i = 1; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO CHEQUE_CONTROLE (%1) VALUES (%2) RETURNING NUMERO")
        .arg(columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

QVariantList identityOf(const RegisterEntry &entry)
{
    return RegisterWriter::sameChequeParams(entry.bankCode, entry.agency, entry.account, entry.chequeNumber);
}

LeafKey leafOf(const RegisterEntry &entry)
{
    return LeafKey::of(entry.bankCode, entry.agency, entry.account, entry.chequeNumber);
}

// A reprint makes the cheque's rows live again, but never a row a void holds: a voided leaf
// stays consumed. A database without the ledger has no voids. `head` is a statement on the
// cheque's rows, ending with their condition.
fb::Statement onRevivableRows(fb::Transaction &transaction, const QString &head, const QString &tail = {})
{
    const QString rows = head + RegisterWriter::sameChequeCondition();
    if (auto guarded = prepareIfPresent(transaction, rows + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM "
                                                                          "CHEQUE_INUTILIZADO V WHERE V.NUMERO = "
                                                                          "CHEQUE_CONTROLE.NUMERO)") + tail))
        return std::move(*guarded);
    return fb::Statement(transaction, rows + tail);
}

} // namespace

QString RegisterWriter::sameChequeCondition()
{
    // The four columns of a cheque's identity, as the expression index on UPPER(CHEQUE) needs.
    return QStringLiteral("UPPER(CHEQUE) = UPPER(?) AND UPPER(BANCO) = UPPER(?) "
                          "AND UPPER(AGENCIA) = UPPER(?) AND UPPER(CONTA) = UPPER(?)");
}

QVariantList RegisterWriter::sameChequeParams(const QString &bankCode, const QString &agency,
                                              const QString &account, const QString &chequeNumber)
{
    // A value longer than its column was stored cut, so it is looked for cut as well.
    return {chequeNumber.left(30), bankCode.left(10), agency.left(30), account.left(30)};
}

RegisterWriter::RegisterWriter(fb::Transaction &transaction, int entityCode, const Environment &station)
    : m_transaction(transaction), m_entityCode(entityCode),
      m_savepoint(transaction, QStringLiteral("SAVEPOINT KIVO_REGISTRO")),
      m_rollbackToSavepoint(transaction, QStringLiteral("ROLLBACK TO SAVEPOINT KIVO_REGISTRO")),
      m_releaseSavepoint(transaction, QStringLiteral("RELEASE SAVEPOINT KIVO_REGISTRO ONLY")),
      m_claim(prepareIfPresent(transaction, claimChequeSql)),
      m_lookup(transaction, QStringLiteral("SELECT FIRST 1 NUMERO FROM CHEQUE_CONTROLE WHERE ") + sameChequeCondition()),
      m_insert(transaction, insertSql()), m_events(transaction, station)
{
    fb::Statement shape(transaction, QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE NUMERO IS NULL"));
    for (const fb::ColumnInfo &column : shape.columns())
        if (column.type == SQL_VARYING || column.type == SQL_TEXT)
            m_columnSizes.insert(column.name, int(column.length));
}

RegisterWriter::Result RegisterWriter::write(const RegisterEntry &entry, const QString &description)
{
    m_savepoint.execute();
    try {
        const Result result = claim(entry);
        if (result == Result::Recorded) {
            m_events.record(ChequeEventLog::Event::Printed, leafOf(entry), insert(entry), description);
            m_releaseSavepoint.execute();
        } else {
            m_rollbackToSavepoint.execute();
        }
        return result;
    } catch (const DatabaseError &error) {
        if (fb::isConnectionLoss(error))
            throw; // the transaction is gone with the connection
        m_rollbackToSavepoint.execute();
        m_refusal = error.message();
        return Result::Refused;
    }
}

bool RegisterWriter::revive(const RegisterEntry &entry)
{
    if (!m_revive) {
        // Live rows are left as they are: rewriting them would only give them new versions,
        // whose pages the database writes through to the disk.
        m_revive = onRevivableRows(m_transaction, QStringLiteral("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = NULL WHERE "),
                                   QStringLiteral(" AND EXCLUIDO IS NOT NULL"));
        m_reviveRows = onRevivableRows(m_transaction, QStringLiteral("SELECT NUMERO, EXCLUIDO FROM CHEQUE_CONTROLE WHERE "),
                                       QStringLiteral(" ORDER BY NUMERO"));
    }
    m_savepoint.execute();
    try {
        QList<std::pair<int, bool>> rows; // NUMERO, and whether it was deleted
        m_reviveRows->execute(identityOf(entry));
        while (m_reviveRows->next())
            rows.append({m_reviveRows->value(0).toInt(), m_reviveRows->value(1).toString() == u"S"});
        m_revive->execute(identityOf(entry));
        for (const auto &[numero, wasDeleted] : std::as_const(rows)) {
            m_events.record(ChequeEventLog::Event::Reprinted, leafOf(entry), numero);
            if (wasDeleted)
                m_events.record(ChequeEventLog::Event::Restored, leafOf(entry), numero);
        }
        m_releaseSavepoint.execute();
        return true;
    } catch (const DatabaseError &error) {
        if (fb::isConnectionLoss(error))
            throw;
        m_rollbackToSavepoint.execute();
        m_refusal = error.message();
        return false;
    }
}

RegisterWriter::Result RegisterWriter::claim(const RegisterEntry &entry)
{
    if (m_claim) {
        try {
            m_claim->execute(identityOf(entry));
        } catch (const DatabaseError &error) {
            if (isLockTimeout(error))
                return Result::HeldByAnotherStation;
            if (!isConcurrentClaim(error))
                throw;
            // Another station's transaction held the cheque's key row and the wait for it
            // ended: either that station recorded the cheque, or it still holds the row and the
            // wait ran out (the engine then reports the key as taken).
            return isRegistered(entry) ? Result::RecordedByAnotherStation : Result::HeldByAnotherStation;
        }
    }
    return isRegistered(entry) ? Result::AlreadyRegistered : Result::Recorded;
}

bool RegisterWriter::isRegistered(const RegisterEntry &entry)
{
    m_lookup.execute(identityOf(entry));
    const bool found = m_lookup.next();
    m_lookup.closeCursor();
    return found;
}

int RegisterWriter::insert(const RegisterEntry &entry)
{
    QVariantList values{m_entityCode, entry.date, entry.amount};
    for (const RegisterEntry::TextColumn &column : RegisterEntry::textColumns())
        values << text(QString::fromLatin1(column.name), entry.*column.member);
    m_insert.execute(values);
    return m_insert.value(0).toInt();
}

QVariant RegisterWriter::text(const QString &column, const QString &value) const
{
    // Columns a cheque does not fill (the commitment's copy data of other cheques) stay null.
    if (value.isEmpty() && (column == u"CFPRO" || column == u"CATEC" || column == u"CODLO"))
        return {};
    const int size = m_columnSizes.value(column);
    return size > 0 ? value.left(size) : value;
}

} // namespace kivo
