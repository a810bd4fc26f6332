#pragma once

#include "LeafNumber.h"
#include "firebird/Statement.h"

#include <optional>

namespace kivo {

class Environment;

namespace fb {
class Transaction;
}

// Writes one row of CHEQUE_EVENTO per event of a cheque or leaf, inside the transaction of
// the event itself, so that the event and its record stand or fall together. The database
// user and the server's time are the database's own; the station's system user and name
// come from the environment. On a database that lacks the ledger (not yet upgraded) it
// records nothing and the event goes on as before.
class ChequeEventLog {
public:
    enum class Event { Printed, Reprinted, Deleted, Restored, Voided };
    // The stored text: 'IMPRESSO', 'REIMPRESSO', 'EXCLUIDO', 'RESTAURADO', 'INUTILIZADO'.
    static QString text(Event event);

    ChequeEventLog(fb::Transaction &transaction, const Environment &environment);

    // False on a database without the ledger's tables, or a user not granted them.
    bool isAvailable() const { return m_insert.has_value(); }

    // An event of a register row (`registerRow` is its NUMERO) or, without one, of a leaf.
    void record(Event event, const LeafKey &leaf, std::optional<int> registerRow, const QString &description = {});
    // An event of a register row, whose bank, agency, account and cheque are read from it.
    void record(Event event, int registerRow, const QString &description = {});

private:
    std::optional<fb::Statement> m_insert;
    std::optional<fb::Statement> m_rowKey;
    QString m_systemUser;
    QString m_station;
};

} // namespace kivo
