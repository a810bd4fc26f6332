/*
 * Records, finds and refuses voided cheque leaves in CHEQUE_INUTILIZADO. voidPrinted and
 * voidUnused each open their own transaction. They take the leaf's key row in
 * CHEQUE_CONTROLE_CHAVE, check or write the void through record, and commit only when every step
 * passed. recordSpoiled and record work inside a caller's transaction instead. record always
 * writes the void row and its 'Voided' event together, so both share that transaction. find and
 * voidedChequeMessage only read a void and word it for the clerk.
 */
#include "LeafVoids.h"

#include "AccountLeaves.h"
#include "BookRules.h"
#include "DatabaseError.h"
#include "context/Environment.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "register/ChequeRegister.h"
#include "register/RegisterFailures.h"

namespace kivo {

namespace {

// Takes the leaf's key row, waiting for a station that holds it.
const QString holdKeySql = QStringLiteral(
    "UPDATE OR INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) VALUES (?, ?, ?, ?) "
    "MATCHING (CHEQUE, BANCO, AGENCIA, CONTA)");
// Takes an unused leaf's key row: fails when a station took or recorded it.
const QString newKeySql =
    QStringLiteral("INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) VALUES (?, ?, ?, ?)");

// The key table's column order puts CHEQUE first, unlike LeafKey::params.
QVariantList keyRowParams(const LeafKey &leaf)
{
    return {leaf.cheque, leaf.bank, leaf.agency, leaf.account};
}

} // namespace

// Reason::Other and any value outside the enum both fall through to the same text.
QString LeafVoids::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::Spoiled:
        return QStringLiteral("Inutilizado na impressora");
    case Reason::Cancelled:
        return QStringLiteral("Cancelado antes da entrega");
    case Reason::Lost:
        return QStringLiteral("Extraviado ou roubado");
    case Reason::Other:
        break;
    }
    return QStringLiteral("Outro motivo");
}

QList<LeafVoids::Reason> LeafVoids::reasons()
{
    return {Reason::Spoiled, Reason::Cancelled, Reason::Lost, Reason::Other};
}

// The arguments are normalized as LeafKey does, so '000123' finds the void stored as '123'. A
// database without the table gives no void rather than an error.
std::optional<LeafVoids::Void> LeafVoids::find(fb::Attachment &attachment, const QString &bank,
                                               const QString &agency, const QString &account, const QString &cheque)
{
    const LeafKey leaf = LeafKey::of(bank, agency, account, cheque);
    try {
        fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
        const auto rows = fb::queryRows(transaction,
                                        QStringLiteral("SELECT MOTIVO, DESCRICAO, NUMERO, EM, USUARIO, ESTACAO "
                                                       "FROM CHEQUE_INUTILIZADO WHERE BANCO = ? AND AGENCIA = ? "
                                                       "AND CONTA = ? AND CHEQUE = ?"),
                                        {leaf.bank, leaf.agency, leaf.account, leaf.cheque});
        transaction.commit();
        if (rows.empty())
            return std::nullopt;
        const QVariantList &row = rows.front();
        // MOTIVO's first character is cast straight back to the enum whose values are those
        // characters, e.g. 'E' becomes Reason::Lost. USUARIO is trimmed.
        Void found{Reason(row[0].toString().at(0).toLatin1()), row[1].toString(), std::nullopt,
                   row[3].toDateTime(), row[4].toString().trimmed(), row[5].toString()};
        // A null NUMERO leaves registerRow empty, as for leaves voided without a register row.
        if (!row[2].isNull())
            found.registerRow = row[2].toInt();
        return found;
    } catch (const DatabaseError &error) {
        if (isMissingObject(error))
            return std::nullopt;
        throw;
    }
}

QString LeafVoids::voidedChequeMessage(const QString &cheque, const Void &voided)
{
    // Example: Reason::Lost with description 'bolsa' reads 'Extraviado ou roubado: bolsa'.
    QString reason = reasonText(voided.reason);
    if (!voided.description.isEmpty())
        reason += QStringLiteral(": ") + voided.description;
    return QStringLiteral("A folha do cheque Nº %1 foi inutilizada em %2 por %3 (%4).\r\nUm cheque inutilizado não "
                          "pode ser impresso nem gravado outra vez.")
        .arg(cheque, voided.at.toString(QStringLiteral("dd/MM/yyyy HH:mm")), voided.user, reason);
}

void LeafVoids::record(fb::Transaction &transaction, const LeafKey &leaf, Reason reason, const QString &description,
                       std::optional<int> registerRow)
{
    // The description is trimmed and cut to 200 characters. An empty result is stored as NULL, and
    // a missing register row is stored as NULL too. The station name is cut to 63 characters.
    const QString text = description.trimmed().left(200);
    fb::execute(transaction,
                QStringLiteral("INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO, DESCRICAO, "
                               "NUMERO, ESTACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {leaf.bank, leaf.agency, leaf.account, leaf.cheque, QString(QChar::fromLatin1(char(reason))),
                 text.isEmpty() ? QVariant() : QVariant(text), registerRow ? QVariant(*registerRow) : QVariant(),
                 m_environment.stationName().left(63)});
    // The event is written in the same transaction as the void, so a rollback drops both. Its
    // description repeats the reason text plus any description, e.g. 'Cancelado antes da entrega:
    // erro'.
    ChequeEventLog(transaction, m_environment)
        .record(ChequeEventLog::Event::Voided, leaf, registerRow,
                reasonText(reason) + (text.isEmpty() ? QString() : QStringLiteral(": ") + text));
}

QString LeafVoids::voidPrinted(int registerRow, Reason reason, const QString &description)
{
    // The register row is read inside the recording transaction, so the leaf it names is the one
    // whose key row is then held.
    fb::Transaction transaction = m_attachment.begin(ChequeRegister::recordingOptions({}));
    const auto rows = fb::queryRows(transaction,
                                    QStringLiteral("SELECT BANCO, AGENCIA, CONTA, CHEQUE FROM CHEQUE_CONTROLE "
                                                   "WHERE NUMERO = ?"),
                                    {registerRow});
    if (rows.empty())
        return QStringLiteral("O cheque não está mais na lista de cheques impressos.");
    const QVariantList &row = rows.front();
    const LeafKey leaf = LeafKey::of(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString());
    try {
        // The UPDATE OR INSERT waits while another station holds the key row. A lock timeout or a
        // concurrent claim becomes a refusal that returns before any commit; other database errors
        // propagate.
        fb::execute(transaction, holdKeySql, keyRowParams(leaf));
    } catch (const DatabaseError &error) {
        if (!isLockTimeout(error) && !isConcurrentClaim(error))
            throw;
        return QStringLiteral("Outra estação está gravando o cheque Nº %1 neste momento. Tente outra vez em seguida.")
            .arg(leaf.cheque);
    }
    // The voided check runs after the key row is held, so a void committed by another station is
    // seen here.
    if (fb::queryValue(transaction,
                       QStringLiteral("SELECT COUNT(*) FROM CHEQUE_INUTILIZADO WHERE BANCO = ? AND AGENCIA = ? "
                                      "AND CONTA = ? AND CHEQUE = ?"),
                       {leaf.bank, leaf.agency, leaf.account, leaf.cheque})
            .toInt()
        > 0)
        return QStringLiteral("O cheque Nº %1 já foi inutilizado.").arg(leaf.cheque);
    // The register row is only marked deleted (EXCLUIDO = 'S'), not removed, and the void keeps
    // its NUMERO.
    fb::execute(transaction, QStringLiteral("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = 'S' WHERE NUMERO = ?"),
                {registerRow});
    record(transaction, leaf, reason, description, registerRow);
    transaction.commit();
    return {};
}

// Example: leaves 5 to 7 with leaf 6 already in the key table. Leaf 5 is inserted and recorded,
// leaf 6 fails, and the method returns before commit, so nothing is committed and the message
// names leaf 6.
QString LeafVoids::voidUnused(const QString &bank, const QString &agency, const QString &account, int first, int last,
                              Reason reason, const QString &description)
{
    fb::Transaction transaction = m_attachment.begin(ChequeRegister::recordingOptions({}));
    const AccountLeaves leaves = AccountLeaves::read(transaction, bank, agency, account);
    // Only the book holding `first` is looked up here; BookRules::refusalToVoid judges the whole
    // range against that book and the consumed leaves.
    const std::optional<ChequeBook> book = leaves.bookOf(first);
    if (!book)
        return QStringLiteral("A folha %1 não está em nenhum talão da conta %2.").arg(first).arg(account);
    if (const QString refusal = BookRules::refusalToVoid(*book, first, last, leaves.consumed); !refusal.isEmpty())
        return refusal;
    // The plain INSERT fails on an existing key row instead of reusing it, so a leaf already taken
    // or recorded by any station stops the whole range.
    fb::Statement takeKey(transaction, newKeySql);
    for (int leafNumber = first; leafNumber <= last; ++leafNumber) {
        const LeafKey leaf = LeafKey::of(bank, agency, account, leafNumber);
        try {
            takeKey.execute(keyRowParams(leaf));
        } catch (const DatabaseError &error) {
            if (!isLockTimeout(error) && !isConcurrentClaim(error))
                throw;
            return QStringLiteral("A folha %1 foi tomada por uma estação para imprimir um cheque: nenhuma folha foi "
                                  "inutilizada.")
                .arg(leafNumber);
        }
        // Each leaf is recorded right after its key row is taken and has no register row.
        record(transaction, leaf, reason, description, std::nullopt);
    }
    transaction.commit();
    return {};
}

// Unlike voidPrinted, no error is caught here: a lock timeout or claim failure on the key row goes
// to the caller and its transaction.
void LeafVoids::recordSpoiled(fb::Transaction &transaction, const LeafKey &leaf, const QString &description)
{
    fb::execute(transaction, holdKeySql, keyRowParams(leaf));
    // A leaf already voided is left as it is, so a repeated failed print writes no second void or
    // event.
    if (fb::queryValue(transaction,
                       QStringLiteral("SELECT COUNT(*) FROM CHEQUE_INUTILIZADO WHERE BANCO = ? AND AGENCIA = ? "
                                      "AND CONTA = ? AND CHEQUE = ?"),
                       {leaf.bank, leaf.agency, leaf.account, leaf.cheque})
            .toInt()
        == 0)
        record(transaction, leaf, Reason::Spoiled, description, std::nullopt);
}

} // namespace kivo
