#include "QStringPrinter.h"

#include "RegisterRows.h"
#include "ServerTest.h"
#include "StationProcess.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace kivo;
using namespace kivo::test;

// Stations go in pairs printing the same cheques in the same order, so that the two of a
// pair record each cheque at the same moment; each pair starts a quarter of the way into
// the previous pair's cheques, so that pairs also meet cheques another pair recorded.
constexpr int ChequesPerStation = 500;
constexpr int PairOffset = 125;

int firstChequeOf(int station)
{
    return 1 + PairOffset * (station / 2);
}

int stationCount()
{
    // 8 in every run; more by hand: KIVO_TEST_STATIONS=32.
    const int asked = QProcessEnvironment::systemEnvironment().value(QStringLiteral("KIVO_TEST_STATIONS")).toInt();
    return asked > 0 ? asked : 8;
}

using StationsAtOnce = ServerTest;

TEST_F(StationsAtOnce, EveryChequeIsRecordedOnceWithAllItsValues)
{
    const int stations = stationCount();
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<ServerStation>> folders;
    std::vector<std::unique_ptr<StationProcess>> running;
    for (int s = 0; s < stations; ++s) {
        folders.push_back(std::make_unique<ServerStation>(server));
        running.push_back(std::make_unique<StationProcess>(folders.back()->programFolder(), QStringLiteral("single"),
                                                           QStringLiteral("ESTACAO%1").arg(s), account,
                                                           firstChequeOf(s), ChequesPerStation));
    }
    std::map<int, std::set<QString>> recordedBy; // cheque -> stations that said they recorded it
    int printedNotRecorded = 0, foundRegistered = 0;
    for (int s = 0; s < stations; ++s) {
        StationProcess &station = *running[std::size_t(s)];
        ASSERT_TRUE(station.finish()) << "station " << s << ": " << station.errors().toStdString();
        EXPECT_FALSE(station.errors().contains(QStringLiteral("Ocorreram problemas"))) << station.errors().toStdString();
        for (const QString &line : station.lines()) {
            const QStringList parts = line.split(u' ');
            ASSERT_EQ(parts.size(), 2) << qPrintable(line);
            if (parts[0] == QLatin1String("R"))
                recordedBy[parts[1].toInt()].insert(QStringLiteral("ESTACAO%1").arg(s));
            printedNotRecorded += parts[0] == QLatin1String("N");
            foundRegistered += parts[0] == QLatin1String("D");
        }
    }
    const double seconds = timer.elapsed() / 1000.0;

    auto db = fb::Attachment::connect(server.params());
    const std::vector<RegisterRow> rows = registerRowsOf(db, account);
    std::map<int, int> rowsPerCheque;
    std::set<int> numeros;
    for (const RegisterRow &row : rows) {
        ++rowsPerCheque[row.cheque.toInt()];
        EXPECT_TRUE(numeros.insert(row.numero).second) << "NUMERO twice: " << row.numero;
        EXPECT_EQ(rowProblem(row, account), QString());
        // The row is the one a station said it recorded.
        EXPECT_EQ(recordedBy[row.cheque.toInt()].count(row.printer), 1u) << qPrintable(row.cheque) << " " << qPrintable(row.printer);
    }
    const int lastCheque = firstChequeOf(stations - 1) + ChequesPerStation - 1;
    int duplicates = 0;
    for (int cheque = 1; cheque <= lastCheque; ++cheque) {
        EXPECT_EQ(rowsPerCheque[cheque], 1) << "cheque " << cheque;
        EXPECT_EQ(recordedBy[cheque].size(), 1u) << "cheque " << cheque << " recorded by several stations";
        duplicates += std::max(0, rowsPerCheque[cheque] - 1);
    }
    EXPECT_EQ(int(rows.size()), lastCheque);
    // The race was run: stations of a pair printed the same cheque at once and one of them
    // found it recorded by the other.
    EXPECT_GT(printedNotRecorded, 0) << "no collision: the stations never recorded a cheque at the same moment";

    std::printf("stations %d, cheques printed %d, rows %zu, duplicates %d, collisions (printed at once, recorded "
                "by the other station) %d, found registered before printing %d, %.1f s\n",
                stations, stations * ChequesPerStation - foundRegistered, rows.size(), duplicates,
                printedNotRecorded, foundRegistered, seconds);
}

} // namespace
