/*
 * Runs what a test station process does with the leaves of an account's books: taking the next
 * free leaf, taking given leaves or voiding them. Each leaf handled prints one tagged line on
 * standard output for the parent test to read. Returned values act as exit codes: 4 when no leaf
 * can be offered or taken, 5 when a taken leaf's cheque cannot be recorded, otherwise 0.
 */
#include "StationLeaves.h"

#include "StationCheque.h"
#include "ledger/LeafVoids.h"
#include "ledger/NextLeaf.h"
#include "register/ChequeRegister.h"

#include <cstdio>

namespace kivo::test {

namespace {

void say(const char *tag, int leaf)
{
    std::printf("%s %d\n", tag, leaf);
    // Flushed at once, so that a test waiting on this process's output sees each leaf as soon as
    // it is handled.
    std::fflush(stdout);
}

bool record(ChequeRegister &chequeRegister, const QString &station, const QString &account, int leaf)
{
    // Records the station cheque of that leaf number, so the register can be checked later with
    // rowProblem.
    return chequeRegister.RecordPrintedCheque(stationCheque(account, leaf), station, true).recorded;
}

} // namespace

int takeNextLeaves(fb::Attachment &db, ChequeRegister &chequeRegister, const QString &station, const QString &account,
                   int count)
{
    NextLeaf leaves(db);
    for (int i = 0; i < count; ++i) {
        // Asks for the next free leaf, then takes that exact leaf; another station can take it
        // between the two calls, which makes take give nothing and end the run with 4.
        const std::optional<LeafOffer> offer = leaves.offer(stationBank, stationAgency, account);
        if (!offer)
            return 4;
        const std::optional<int> taken = leaves.take(stationBank, stationAgency, account, offer->leaf);
        if (!taken)
            return 4;
        if (!record(chequeRegister, station, account, *taken))
            return 5;
        say("L", *taken);
    }
    return 0;
}

int takeLeaves(fb::Attachment &db, ChequeRegister &chequeRegister, const QString &station, const QString &account,
               int first, int count)
{
    NextLeaf leaves(db);
    for (int leaf = first; leaf < first + count; ++leaf) {
        const std::optional<int> taken = leaves.take(stationBank, stationAgency, account, leaf);
        // A leaf other than the one asked for, or none, means the asked leaf was not available.
        if (taken == leaf) {
            if (!record(chequeRegister, station, account, leaf))
                return 5;
            say("L", leaf);
            continue;
        }
        if (taken)
            leaves.giveBack(stationBank, stationAgency, account, *taken);
        say("X", leaf);
    }
    return 0;
}

int voidLeaves(fb::Attachment &db, const Environment &environment, const QString &account, int first, int count)
{
    LeafVoids voids(db, environment);
    for (int leaf = first; leaf < first + count; ++leaf)
        say(voids.voidUnused(stationBank, stationAgency, account, leaf, leaf, LeafVoids::Reason::Lost, {}).isEmpty()
                ? "V"
                : "X",
            leaf);
    return 0;
}

} // namespace kivo::test
