#pragma once

#include "ChequeComposition.h"
#include "RegisterEntry.h"
#include "RegisterWriter.h"
#include "firebird/Transaction.h"

#include <QList>
#include <QSet>
#include <functional>
#include <optional>

namespace kivo {

class ChequeJournal;
class Clock;
class Environment;
class Prompt;

namespace fb {
class Attachment;
}

// The register of printed cheques (CHEQUE_CONTROLE): the duplicate check before a cheque is
// printed and the recording after every print attempt. Built over what the data module
// hands in: the connection, the seams, the entity and the save descriptor, to which the
// recording adds a lock timeout. Every row it records or revives has its events, naming the
// station of `environment`. With the station's journal, a printed cheque the lost
// connection kept out of the register is kept there, and counts as printed until recorded.
class ChequeRegister {
public:
    ChequeRegister(fb::Attachment &attachment, Prompt &prompt, const Clock &clock, const Environment &environment,
                   int entityCode, fb::TransactionOptions saveOptions = {});
    // The connection is asked for on first use, so that a connection that cannot be opened
    // again fails inside the recording, which then keeps the printed cheques in `journal`.
    using ConnectionSource = std::function<fb::Attachment &()>;
    ChequeRegister(ConnectionSource connection, Prompt &prompt, const Clock &clock, const Environment &environment,
                   int entityCode, fb::TransactionOptions saveOptions, ChequeJournal *journal);

    enum class DuplicateCheck {
        NewCheque, // not in the register: record it after printing
        Reprint,   // in the register and the user goes on: print, revive its rows once printed
        Stop,      // in the register and the user said No: print nothing
    };

    // Looks for the cheque (bank, agency, account and cheque number compared in capitals,
    // deleted rows included), then among the ones the journal keeps. When found, asks whether
    // to go on. Nothing is written: a reprint's rows are made live again by its recording, once
    // it reached the printer (a kept cheque has no row yet: the journal records it, once).
    DuplicateCheck checkDuplicate(const ChequeData &data);
    bool isRegistered(const QString &bankCode, const QString &agency, const QString &account,
                      const QString &chequeNumber);

    // What the register holds for a cheque (its first row, deleted ones included), or else what
    // the journal keeps of it, for the clerk to compare with the cheque about to be printed.
    struct RegisteredCheque {
        QString payee;
        double amount = 0;
        QDate date;
        bool deleted = false;
        bool kept = false; // printed, and waiting in the station's journal to be recorded
    };
    // Looked up for many cheques at once, in their order, in one transaction.
    struct ChequeKey {
        QString bankCode;
        QString agency;
        QString account;
        QString chequeNumber;
    };
    QList<std::optional<RegisteredCheque>> registeredCheques(const QList<ChequeKey> &cheques);

    // Commitment, parcel ("0" when empty) and amount for the copy report of a commitment.
    struct CommitmentCopyRow {
        QString commitment;
        QString parcel;
        double amount = 0;
    };
    struct Outcome {
        bool recorded = false;
        std::optional<CommitmentCopyRow> commitmentCopy;
    };

    // Records a single printed cheque when it is new and CHEQUE_SALVA allows it; a reprint
    // (not new) has its rows made live again instead, whatever the setting. Failures are
    // shown ("Ocorreram problemas:"), naming the cheque and saying that it was printed and
    // whether it is in the register: a row the database refuses, a cheque another station
    // recorded meanwhile or holds past the lock timeout. `printedWords` are the amount lines as
    // the printer printed them; without them the lines are those of the usual wrap.
    Outcome RecordPrintedCheque(const ChequeData &data, const QString &printer, bool newCheque,
                                const std::optional<AmountLines> &printedWords = std::nullopt);
    // Records a printed grouped payment in one transaction with a savepoint per row: the
    // reprinted cheques' rows are made live again, and every new row is recorded when
    // CHEQUE_SALVA allows it. A row refused, held by another station past the lock timeout,
    // or found recorded since the clerk was asked (by another station) is left out alone and
    // named in the closing message, which then never speaks of success. Returns how many rows
    // were recorded; `progress` is told after each new row.
    int RecordPrintedCheque(const QList<RegisterEntry> &groupedRows,
                            const std::function<void(int done, int total)> &progress = {},
                            const QList<RegisterEntry> &reprints = {});

    // How long a recording waits for a cheque another station is recording: well beyond a
    // grouped run of a thousand cheques (about a second), yet a station whose peer stopped
    // answering with the cheque taken is not frozen.
    static constexpr int DefaultLockTimeoutSeconds = 10;
    void setLockTimeout(int seconds);
    // The save descriptor as a recording uses it: waiting on locks, for the default timeout.
    static fb::TransactionOptions recordingOptions(fb::TransactionOptions saveOptions);

    // CONTAC of DESCON for the account; empty when the account is blank or unknown.
    static QString fullAccountOf(fb::Attachment &attachment, const QString &account);

private:
    struct GroupedTally {
        int recorded = 0;
        QList<RegisterEntry> byAnotherStation;
        QList<RegisterEntry> refused;
        QSet<QString> refusals;
        QList<RegisterEntry> waitRanOut;
        QList<RegisterEntry> notRevived;
        QSet<QString> reviveRefusals;
        void add(RegisterWriter::Result result, const RegisterEntry &entry, const QString &refusal);
        void revive(RegisterWriter &writer, const RegisterEntry &reprint);
        bool clean() const;
    };
    void tellNotRecorded(RegisterWriter::Result result, const RegisterEntry &entry, const QString &refusal);
    void reviveReprint(const ChequeData &data, const QString &printer);
    void showGroupedOutcome(const GroupedTally &tally, int printed, int recordable);
    // Runs a recording of the entries; any failure is shown. `committing` is set by the
    // recording once it commits: a connection lost then leaves the outcome unknown.
    void reportingFailures(const QList<RegisterEntry> &entries,
                           const std::function<void(bool &committing)> &recording);
    // What the user is told of printed cheques a lost connection kept out of the register,
    // once they are kept in the journal (or why they could not be).
    QString keepUnrecorded(const QList<RegisterEntry> &entries, bool duringCommit);
    std::optional<RegisterEntry> keptCheque(const QString &bankCode, const QString &agency,
                                            const QString &account, const QString &chequeNumber);
    fb::Attachment &connection();

    ConnectionSource m_connectionSource;
    fb::Attachment *m_attachment = nullptr;
    ChequeJournal *m_journal = nullptr;
    Prompt &m_prompt;
    const Clock &m_clock;
    const Environment &m_environment;
    int m_entityCode;
    fb::TransactionOptions m_saveOptions;
};

} // namespace kivo
