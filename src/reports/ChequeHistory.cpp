/*
 * Reads the history of one cheque in a single read-only transaction. It first reads the bank,
 * agency, account and leaf of the register row, then every event stored under that row's number
 * or, when the number is null, under the same leaf key. eventText turns stored event codes into
 * display words.
 */
#include "ChequeHistory.h"

#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"
#include "ledger/LeafNumber.h"

namespace kivo {

QList<ChequeHistory::Event> ChequeHistory::of(fb::Attachment &attachment, int numero)
{
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const auto keys = fb::queryRows(transaction,
                                    QStringLiteral("SELECT BANCO, AGENCIA, CONTA, CHEQUE FROM CHEQUE_CONTROLE WHERE NUMERO = ?"),
                                    {numero});
    QList<Event> out;
    // A number with no register row yields an empty list, and no leaf events are looked up for it.
    if (!keys.empty()) {
        const QVariantList &row = keys.front();
        // A leaf's own events name it by its key ('000101' is leaf 101).
        const LeafKey key = LeafKey::of(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString());
        // Events of the same instant are ordered by ID.
        const auto events = fb::queryRows(
            transaction,
            QStringLiteral("SELECT EM, EVENTO, DESCRICAO, USUARIO_BANCO, USUARIO_SISTEMA, ESTACAO FROM CHEQUE_EVENTO "
                           "WHERE NUMERO = ? OR (NUMERO IS NULL AND BANCO = ? AND AGENCIA = ? AND CONTA = ? "
                           "AND CHEQUE = ?) ORDER BY EM, ID"),
            {numero, key.bank, key.agency, key.account, key.cheque});
        // The event code is trimmed so that surrounding spaces do not stop eventText from matching
        // it.
        for (const QVariantList &event : events)
            out.append({event[0].toDateTime(), event[1].toString().trimmed(), event[2].toString(), event[3].toString(),
                        event[4].toString(), event[5].toString()});
    }
    // Committed in both branches, after reads only.
    transaction.commit();
    return out;
}

QString ChequeHistory::eventText(const QString &stored)
{
    static const std::pair<const char *, const char *> texts[] = {
        {"IMPRESSO", "Impresso"},     {"REIMPRESSO", "Reimpresso"},   {"EXCLUIDO", "Excluído"},
        {"RESTAURADO", "Restaurado"}, {"INUTILIZADO", "Inutilizado"},
    };
    // The match is exact and case-sensitive: "impresso" or an unknown code is returned as stored.
    for (const auto &[code, text] : texts)
        if (stored == QLatin1String(code))
            return QString::fromUtf8(text);
    return stored;
}

} // namespace kivo
