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

#include <QDir>
#include <QFile>
#include <QThread>
#include <set>

namespace {

using namespace kivo;
using namespace kivo::test;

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

// The numbers the station's printer wrote.
std::set<QString> printedBy(const ServerStation &folder)
{
    QFile printer(QDir(folder.programFolder()).filePath(QStringLiteral("IMPRESSO.TXT")));
    std::set<QString> printed;
    if (printer.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray &line : printer.readAll().split('\n'))
            if (!line.isEmpty())
                printed.insert(QString::fromLatin1(line));
    return printed;
}

TEST_F(StationFaults, AStationKilledInAGroupedRecordingLeavesNoRowAndTheNextStartRecordsThePrintedChequesOnly)
{
    // The station's printer runs out of forms before the last tenth of the group.
    constexpr int GroupSize = 200;
    constexpr int Printable = GroupSize - GroupSize / 10;
    ServerStation folder(server);
    fb::Attachment db = fb::Attachment::connect(server.params());
    {
        // Another connection holds a printed cheque halfway, so that the station is switched
        // off in the middle of its recording, with the cheques before it taken.
        fb::Transaction held = db.begin();
        fb::execute(held, "INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) VALUES ('100', ?, ?, ?)",
                    {stationBank, stationAgency, account.toUpper()});
        StationProcess station(folder.programFolder(), "group", "ESTACAO", account, 1, GroupSize);
        ASSERT_TRUE(station.waitForLine(QStringLiteral("P %1").arg(Printable), 60000)) << station.errors().toStdString();
        QThread::msleep(1000);
        station.kill();
        held.rollback();
    }
    EXPECT_TRUE(registerRowsOf(db, account).empty()) << "rows of a recording that never committed";

    // The next start records the printed cheques, and only those.
    StationProcess again(folder.programFolder(), "group", "ESTACAO", account, 1, GroupSize);
    ASSERT_TRUE(again.finish()) << again.errors().toStdString();
    EXPECT_TRUE(again.lines().contains(QStringLiteral("G %1").arg(Printable))) << again.lines().join(u'|').toStdString();
    const std::set<QString> printed = printedBy(folder);
    EXPECT_EQ(printed.size(), std::size_t(Printable));
    const std::vector<RegisterRow> rows = registerRowsOf(db, account);
    EXPECT_EQ(rows.size(), std::size_t(Printable));
    for (const RegisterRow &row : rows) {
        EXPECT_EQ(rowProblem(row, account), QString());
        EXPECT_TRUE(printed.count(row.cheque)) << "recorded but never printed: " << qPrintable(row.cheque);
    }
    EXPECT_TRUE(chequesTwice(rows).empty());
}

TEST_F(StationFaults, AServerStoppedMidRunIsReportedAndTheStationGoesOnOnceItIsBack)
{
    ServerStation folder(server);
    TestEnvironment environment(folder.programFolder());
    environment.setArguments({QStringLiteral("ok")});
    ScriptedPrompt prompt;
    SystemClock clock;
    TDM dm(prompt, environment);
    ChequeRegister chequeRegister(dm.Conexao(), prompt, clock, environment, 1, dm.TD);
    const auto record = [&](int number) {
        return chequeRegister.RecordPrintedCheque(stationCheque(account, number), "ESTACAO", true).recorded;
    };
    ASSERT_TRUE(record(1));

    {
        ServerOutage outage(server);
        ASSERT_TRUE(outage.stop());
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
        ASSERT_TRUE(outage.restore());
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
