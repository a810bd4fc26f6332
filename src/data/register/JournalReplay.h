#pragma once

#include "ChequeJournal.h"
#include "RegisterEntry.h"
#include "firebird/Transaction.h"

#include <QList>
#include <QSet>

namespace kivo {

class Environment;
class Prompt;

namespace fb {
class Attachment;
}

// Records in the register the cheques the station's journal keeps, once the database answers
// again (at start, and when a lost connection is opened again), with the register's own
// look first: a cheque found there meanwhile is not recorded twice. A cheque leaves the
// journal only once its row is committed, or found in the register; the clerk is told what
// became of each one.
class JournalReplay {
public:
    // `saveOptions`: the descriptor of the saves; the recording adds its lock timeout.
    JournalReplay(fb::Attachment &attachment, ChequeJournal &journal, Prompt &prompt, const Environment &station,
                  fb::TransactionOptions saveOptions);

    void run();

private:
    struct Tally {
        QList<RegisterEntry> recorded;
        QList<RegisterEntry> found;  // in the register already
        QList<RegisterEntry> held;   // another station is recording them
        QList<RegisterEntry> refused;
        QSet<QString> refusals;
        QString failure;
        QList<RegisterEntry> unrecorded; // left by the failure
        QList<QPair<QString, int>> otherDatabases;
    };
    void record(int entityCode, const QList<ChequeJournal::Entry> &entries, Tally &tally);
    void tell(const Tally &tally);

    fb::Attachment &m_attachment;
    ChequeJournal &m_journal;
    Prompt &m_prompt;
    const Environment &m_station;
    fb::TransactionOptions m_options;
};

} // namespace kivo
