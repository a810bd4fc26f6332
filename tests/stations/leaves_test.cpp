/*
 * Runs several station processes at once against the test server, each taking cheque leaves from
 * one account's books, then checks their printed lines against the register. addBooks inserts
 * books of 25 leaves, runAll waits for each process and gathers what it printed, and rows queries
 * the account on a fresh read-only connection. In the first test, eight stations take the next
 * free leaf. In the second, two stations take and two void the same range, and every leaf must end
 * up in exactly one of the register and the void table.
 */
#include "QStringPrinter.h"

#include "ServerTest.h"
#include "StationCheque.h"
#include "StationProcess.h"
#include "firebird/Statement.h"

#include <map>
#include <memory>
#include <set>

namespace {

using namespace kivo;
using namespace kivo::test;

constexpr int Stations = 8;

// Stations taking leaves of one account's books on the server at the same moment.
class LeavesAtOnce : public ServerTest {
protected:
    // Books of 25 leaves from `first` on, enough for `leaves` leaves.
    void addBooks(int first, int leaves)
    {
        fb::Attachment db = fb::Attachment::connect(server.params());
        fb::Transaction t = db.begin();
        // One book per 25 leaves, rounded up: for 60 leaves from 7001 the books are 7001–7025,
        // 7026–7050 and 7051–7075.
        for (int start = first; start < first + leaves; start += 25)
            fb::execute(t, QStringLiteral("INSERT INTO CHEQUE_TALAO (ID, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA) "
                                          "VALUES (0, ?, ?, ?, ?, ?)"),
                        {stationBank, stationAgency, account, start, start + 24});
        t.commit();
    }

    std::vector<QVariantList> rows(const QString &sql)
    {
        fb::Attachment db = fb::Attachment::connect(server.params());
        // Read-only and read-committed, so the query sees only what the stations committed.
        fb::Transaction t = db.begin(fb::TransactionOptions::readOnlyCommitted());
        auto found = fb::queryRows(t, sql, {account});
        t.commit();
        return found;
    }

    // Runs the stations to their end; what each one printed, "<tag> <leaf>".
    std::vector<QStringList> runAll(std::vector<std::unique_ptr<StationProcess>> &running)
    {
        std::vector<QStringList> said;
        for (std::size_t s = 0; s < running.size(); ++s) {
            // Each process is finished in turn. A failure is reported for that station, but its
            // lines are still collected.
            EXPECT_TRUE(running[s]->finish()) << "station " << s << ": " << running[s]->errors().toStdString();
            said.push_back(running[s]->lines());
        }
        return said;
    }
};

TEST_F(LeavesAtOnce, EightStationsTakingTheNextLeafPrintNoLeafTwiceAndLoseNone)
{
    constexpr int perStation = 12;
    constexpr int first = 5001;
    // 121 leaves from 5001 give five books, up to 5125. Leaves stay free after all 96 are taken,
    // so reaching exactly 5096 shows none were skipped rather than that the books ran out.
    addBooks(first, Stations * perStation + 25);
    std::vector<std::unique_ptr<ServerStation>> folders;
    std::vector<std::unique_ptr<StationProcess>> running;
    for (int s = 0; s < Stations; ++s) {
        folders.push_back(std::make_unique<ServerStation>(server));
        // Each station has its own folder and its own name, ESTACAO0 to ESTACAO7.
        running.push_back(std::make_unique<StationProcess>(folders.back()->programFolder(), QStringLiteral("next"),
                                                           QStringLiteral("ESTACAO%1").arg(s), account, 0, perStation));
    }
    std::map<int, int> takenBy;
    int duplicates = 0;
    for (const QStringList &lines : runAll(running))
        for (const QString &line : lines) {
            ASSERT_TRUE(line.startsWith(QLatin1String("L "))) << qPrintable(line);
            // Adds one for every sighting of a leaf after its first.
            duplicates += ++takenBy[line.mid(2).toInt()] > 1;
        }
    EXPECT_EQ(duplicates, 0);
    // The leaves taken are exactly the lowest ones: none skipped, none lost.
    ASSERT_EQ(int(takenBy.size()), Stations * perStation);
    // 96 distinct leaves from 5001 to 5096 fill the range exactly.
    EXPECT_EQ(takenBy.begin()->first, first);
    EXPECT_EQ(takenBy.rbegin()->first, first + Stations * perStation - 1);
    // The register holds one row per leaf, and nothing else of the account.
    const auto registered = rows(QStringLiteral("SELECT CHEQUE, COUNT(*) FROM CHEQUE_CONTROLE WHERE CONTA = ? "
                                                "GROUP BY CHEQUE"));
    // One group per leaf, each with a count of 1: the register holds each leaf once and no other
    // cheque of the account.
    EXPECT_EQ(int(registered.size()), Stations * perStation);
    for (const QVariantList &row : registered)
        EXPECT_EQ(row[1].toInt(), 1) << qPrintable(row[0].toString());
}

TEST_F(LeavesAtOnce, VoidingAndPrintingTheSameLeavesAtOnceLeaveExactlyOneOfThem)
{
    constexpr int leaves = 60;
    constexpr int first = 7001;
    addBooks(first, leaves);
    std::vector<std::unique_ptr<ServerStation>> folders;
    std::vector<std::unique_ptr<StationProcess>> running;
    // Two taking and two voiding stations over the same 60 leaves, named ESTACAO-0 to ESTACAO-3.
    for (const char *mode : {"take", "void", "take", "void"}) {
        folders.push_back(std::make_unique<ServerStation>(server));
        running.push_back(std::make_unique<StationProcess>(folders.back()->programFolder(), QLatin1String(mode),
                                                           QStringLiteral("ESTACAO-%1").arg(running.size()), account,
                                                           first, leaves));
    }
    std::set<int> printed, voided;
    for (const QStringList &lines : runAll(running))
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("L ")))
                EXPECT_TRUE(printed.insert(line.mid(2).toInt()).second) << "printed twice: " << qPrintable(line);
            if (line.startsWith(QLatin1String("V ")))
                EXPECT_TRUE(voided.insert(line.mid(2).toInt()).second) << "voided twice: " << qPrintable(line);
        }
    std::map<int, int> kept; // leaf -> register rows + voids
    std::set<int> registered, voids;
    for (const QVariantList &row : rows(QStringLiteral("SELECT CHEQUE FROM CHEQUE_CONTROLE WHERE CONTA = ?"))) {
        ++kept[row[0].toInt()];
        registered.insert(row[0].toInt());
    }
    for (const QVariantList &row : rows(QStringLiteral("SELECT CHEQUE FROM CHEQUE_INUTILIZADO WHERE CONTA = ?"))) {
        ++kept[row[0].toInt()];
        voids.insert(row[0].toInt());
    }
    // A count of 2 means the leaf is in both tables.
    for (const auto &[leaf, count] : kept)
        EXPECT_EQ(count, 1) << "leaf " << leaf << " printed and voided";
    // Each table holds exactly what the stations reported doing.
    EXPECT_EQ(registered, printed);
    EXPECT_EQ(voids, voided);
    // Both sides won some leaves: the race was run.
    EXPECT_GT(printed.size(), 0u);
    EXPECT_GT(voided.size(), 0u);
}

} // namespace
