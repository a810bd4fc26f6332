#include "QStringPrinter.h"

#include "DatabaseError.h"
#include "RegisterRows.h"
#include "ScriptedPrompt.h"
#include "ServerTest.h"
#include "StationCheque.h"
#include "StationProcess.h"
#include "TestEnvironment.h"
#include "context/Clock.h"
#include "firebird/ConnectionLoss.h"
#include "firebird/Statement.h"
#include "module/TDM.h"
#include "register/ChequeRegister.h"
#include "register/RecordingMessages.h"
#include "report/ChequeDataFiles.h"

#include <QElapsedTimer>
#include <QThread>
#include <set>

namespace {

using namespace kivo;
using namespace kivo::test;

int rowCountOf(fb::Attachment &db, const QString &account)
{
    fb::Transaction t = db.begin(fb::TransactionOptions::readOnlyCommitted());
    const int count = fb::queryValue(t, "SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CONTA = ?", {account}).toInt();
    t.commit();
    return count;
}

// Cheques that appear more than once among the rows.
std::set<QString> chequesTwice(const std::vector<RegisterRow> &rows)
{
    std::set<QString> seen, twice;
    for (const RegisterRow &row : rows)
        if (!seen.insert(row.cheque).second)
            twice.insert(row.cheque);
    return twice;
}

using StationFaults = ServerTest;

TEST_F(StationFaults, AStationKilledInAGroupedRecordingLeavesWholeRowsOfPrintedChequesOnly)
{
    constexpr int GroupSize = 200;
    ServerStation folder(server);
    fb::Attachment db = fb::Attachment::connect(server.params());
    {
        StationProcess station(folder.programFolder(), "group", "ESTACAO", account, 1, GroupSize);
        ASSERT_TRUE(station.waitForLine(QStringLiteral("P %1").arg(GroupSize), 60000)) << station.errors().toStdString();
        QElapsedTimer timer;
        timer.start();
        while (rowCountOf(db, account) < 10 && timer.elapsed() < 60000)
            QThread::msleep(1);
        station.kill();
    }

    const std::vector<RegisterRow> rows = registerRowsOf(db, account);
    ASSERT_GT(rows.size(), 0u);
    EXPECT_LT(rows.size(), std::size_t(GroupSize)) << "the station ended before it was switched off";
    std::set<QString> printed;
    for (const QVariantMap &row : ChequeDataFiles::readChequeFile(folder.programFolder()).rows)
        printed.insert(row.value("pCHEQUE").toString());
    for (const RegisterRow &row : rows) {
        EXPECT_EQ(rowProblem(row, account), QString());
        EXPECT_TRUE(printed.count(row.cheque)) << "recorded but never printed: " << qPrintable(row.cheque);
    }
    EXPECT_TRUE(chequesTwice(rows).empty());

    // The next start records the rest of the group, and only the rest.
    StationProcess again(folder.programFolder(), "group", "ESTACAO", account, 1, GroupSize);
    ASSERT_TRUE(again.finish()) << again.errors().toStdString();
    EXPECT_TRUE(again.lines().contains(QStringLiteral("G %1").arg(GroupSize - int(rows.size()))))
        << again.lines().join(u'|').toStdString();
    const std::vector<RegisterRow> after = registerRowsOf(db, account);
    EXPECT_EQ(after.size(), std::size_t(GroupSize));
    EXPECT_TRUE(chequesTwice(after).empty());
}

// Starts the server again at the end of a test that stopped it, whatever happened.
struct ServerBackAtTheEnd {
    const TestServer &server;
    ~ServerBackAtTheEnd() { server.start(); }
};

TEST_F(StationFaults, AServerStoppedMidRunIsReportedAndTheStationGoesOnOnceItIsBack)
{
    ServerStation folder(server);
    TestEnvironment environment(folder.programFolder());
    environment.setArguments({QStringLiteral("ok")});
    ScriptedPrompt prompt;
    SystemClock clock;
    TDM dm(prompt, environment);
    ChequeRegister chequeRegister(dm.Conexao(), prompt, clock, 1, dm.TD);
    const auto record = [&](int number) {
        return chequeRegister.RecordPrintedCheque(stationCheque(account, number), "ESTACAO", true).recorded;
    };
    ASSERT_TRUE(record(1));

    ASSERT_TRUE(server.stop());
    {
        ServerBackAtTheEnd restart{server};
        prompt.clear();
        EXPECT_FALSE(record(2));
        // The cheque was printed: the user is told so, and that it is not in the register.
        const ChequeData second = stationCheque(account, 2);
        EXPECT_EQ(prompt.texts(),
                  QStringList{QStringLiteral("Ocorreram problemas:\r\n")
                              + RecordingMessages::connectionLost(
                                  {RegisterEntry::forCheque(second, composeCheque(second), "ESTACAO", clock.today())}, false)});
        // The next action, the server still down: the same message, and the program goes on.
        try {
            dm.Conexao();
            ADD_FAILURE() << "connected to a stopped server";
        } catch (const DatabaseError &error) {
            EXPECT_EQ(error.message(), fb::connectionLossMessage());
        }
    }

    // Back: the next action connects again and the cheque is recorded.
    dm.Conexao();
    prompt.clear();
    EXPECT_TRUE(record(2)) << prompt.texts().join(u'\n').toStdString();
    fb::Attachment db = fb::Attachment::connect(server.params());
    const std::vector<RegisterRow> rows = registerRowsOf(db, account);
    ASSERT_EQ(rows.size(), 2u);
    for (const RegisterRow &row : rows)
        EXPECT_EQ(rowProblem(row, account), QString());
}

} // namespace
