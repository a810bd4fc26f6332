#pragma once

#include <QString>
#include <optional>

namespace kivo {

namespace fb {
class Attachment;
}

// Whether a suite database holds everything this module adds to it: the steps of the
// module's upgrade (module.sql) recorded in CHEQUE_ATUALIZACAO.
struct SchemaCheck {
    // The last step of module.sql; raise it with every new step there.
    static constexpr int LatestStep = 6;
    // The step that adds the cheque-book ledger (books, voids, events).
    static constexpr int LedgerStep = 6;

    int appliedStep = 0;      // the last step recorded; 0 on a database never upgraded
    bool mayChangeSchema = false; // the user is the database's owner, SYSDBA or RDB$ADMIN
    QString user;
    QString owner;

    bool isUpToDate() const { return appliedStep >= LatestStep; }
    bool hasLedger() const { return appliedStep >= LedgerStep; }

    static SchemaCheck read(fb::Attachment &attachment);

    // What the user is told at start when the database is behind: what to run and who
    // must run it. `database` names the database as the connection does.
    QString outdatedMessage(const QString &database) const;
    // What the ledger's screens and reports say on a database without it.
    static QString ledgerMissingMessage();
};

} // namespace kivo
