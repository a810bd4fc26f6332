#pragma once

#include "firebird/Statement.h"
#include "ledger/ChequeEventLog.h"

#include <QHash>
#include <QString>
#include <optional>

namespace kivo {

class Environment;
struct RegisterEntry;

namespace fb {
class Transaction;
}

// Writes rows of the register of printed cheques inside one transaction, each row under a
// savepoint of its own: a row the database refuses, or one another station holds, is undone
// alone and the rows before it stay. The statements are prepared once per transaction, so
// that a grouped run of a thousand cheques costs a thousand executions, not prepares. Each
// row recorded or revived has its events written under the same savepoint, naming `station`.
class RegisterWriter {
public:
    enum class Result {
        Recorded,
        AlreadyRegistered,        // a row of the cheque is in the register already
        RecordedByAnotherStation, // another station recorded it while this one waited for it
        HeldByAnotherStation,     // another station is recording it and did not end within the lock timeout
        Refused,                  // the database refused the row (see refusal())
    };

    RegisterWriter(fb::Transaction &transaction, int entityCode, const Environment &station);

    // The condition that finds a cheque's rows (bank, agency, account and number compared in
    // capitals, deleted rows included) and its parameters.
    static QString sameChequeCondition();
    static QVariantList sameChequeParams(const QString &bankCode, const QString &agency,
                                         const QString &account, const QString &chequeNumber);

    // Takes the cheque's key row, looks for the cheque and, when it is new, inserts its row
    // with its "printed" event (`description` says more of it). Anything but Recorded leaves
    // nothing of the row behind. A lost connection is raised as the DatabaseError it is.
    Result write(const RegisterEntry &entry, const QString &description = {});
    // Makes every row of a reprinted cheque live again, each with its "reprinted" event and a
    // deleted one with its "restored" event too; false, leaving them as they were, when the
    // database refused (see refusal()). A lost connection is raised.
    bool revive(const RegisterEntry &entry);
    // The database's text for the last Refused row.
    QString refusal() const { return m_refusal; }
    // False when the key table that serialises stations is missing or out of reach (a
    // database not yet upgraded): rows are then recorded after the look-up alone.
    bool claimsCheques() const { return m_claim.has_value(); }

private:
    // Recorded when the cheque's key row is now held by this transaction and the cheque is not
    // in the register; otherwise why not.
    Result claim(const RegisterEntry &entry);
    bool isRegistered(const RegisterEntry &entry);
    int insert(const RegisterEntry &entry); // the row's NUMERO
    QVariant text(const QString &column, const QString &value) const;

    fb::Transaction &m_transaction;
    int m_entityCode;
    fb::Statement m_savepoint;
    fb::Statement m_rollbackToSavepoint;
    fb::Statement m_releaseSavepoint;
    std::optional<fb::Statement> m_claim;
    fb::Statement m_lookup;
    fb::Statement m_insert;
    std::optional<fb::Statement> m_revive;      // prepared by the first revive
    std::optional<fb::Statement> m_reviveRows; // the rows a revive reaches, and whether deleted
    ChequeEventLog m_events;
    QHash<QString, int> m_columnSizes;
    QString m_refusal;
};

} // namespace kivo
