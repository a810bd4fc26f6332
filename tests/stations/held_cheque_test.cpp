/*
 * Tests ChequeRegister on the shared test server while another connection holds a cheque's key row
 * in an open transaction. HeldCheque plays that station: it inserts the key row on its own
 * attachment and keeps the transaction open until release. The first test checks three things: the
 * lock wait ends after the register's timeout with the cheque named, a grouped run records the
 * other cheques, and the cheque records once released. The second test switches the server off
 * while the register waits. It checks that the user is told which printed cheques are missing from
 * the register, and that nothing was committed.
 */
#include "QStringPrinter.h"

#include "RegisterRows.h"
#include "ScriptedPrompt.h"
#include "ServerTest.h"
#include "StationCheque.h"
#include "TestEnvironment.h"
#include "context/Clock.h"
#include "firebird/Statement.h"
#include "register/ChequeRegister.h"
#include "register/RecordingMessages.h"

#include <QElapsedTimer>
#include <chrono>
#include <future>

namespace {

using namespace kivo;
using namespace kivo::test;
using namespace std::chrono_literals;

// Another station that took a cheque's key row and then stopped answering: its transaction
// stays open, holding the row, until the test lets it go.
class HeldCheque {
public:
    HeldCheque(const TestServer &server, const QString &account, int number)
        : m_db(fb::Attachment::connect(server.params())), m_transaction(m_db.begin())
    {
        fb::execute(m_transaction,
                    "INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) VALUES (?, ?, ?, ?)",
                    {QString::number(number), stationBank, stationAgency.toUpper(), account.toUpper()});
    }
    // Rolling back removes the uncommitted key row, which lets a waiting station take it.
    void release() { m_transaction.rollback(); }

private:
    fb::Attachment m_db;
    fb::Transaction m_transaction;
};

// One entry per number, all from "ESTACAO" on the given day. These are both the input of grouped
// recordings and the expected content of messages.
QList<RegisterEntry> stationGroup(const QString &account, const QList<int> &numbers, const QDate &day)
{
    QList<RegisterEntry> entries;
    for (const int number : numbers) {
        const ChequeData data = stationCheque(account, number);
        entries << RegisterEntry::forCheque(data, composeCheque(data), QStringLiteral("ESTACAO"), day);
    }
    return entries;
}

QStringList chequesOf(const std::vector<RegisterRow> &rows)
{
    QStringList cheques;
    for (const RegisterRow &row : rows)
        cheques << row.cheque;
    return cheques;
}

class HeldChequeTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // ServerTest::SetUp may skip when there is no test server. Then nothing is connected and
        // the test body does not run.
        if (IsSkipped())
            return;
        db.emplace(fb::Attachment::connect(server.params()));
    }

    std::optional<fb::Attachment> db;
    ScriptedPrompt prompt;
    SystemClock clock;
    TestEnvironment environment;
};

TEST_F(HeldChequeTest, ALockWaitEndsAfterTheTimeoutWithTheChequeNamedAndNothingHalfWritten)
{
    HeldCheque held(server, account, 2);
    ChequeRegister chequeRegister(*db, prompt, clock, environment, 1);
    // A timeout of 1 lets the held row make the wait run out. The 8000 ms check below confirms
    // that the wait does end.
    chequeRegister.setLockTimeout(1);

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(chequeRegister.RecordPrintedCheque(stationCheque(account, 2), "ESTACAO", true).recorded);
    EXPECT_LT(timer.elapsed(), 8000) << "the wait did not end with the lock timeout";
    const QList<RegisterEntry> second = stationGroup(account, {2}, clock.today());
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Ocorreram problemas:\r\n") + RecordingMessages::lockWaitRanOut(second, 1)});
    EXPECT_TRUE(prompt.texts().join(u'|').contains(QString::fromUtf8("O cheque Nº 2 (Banco 001, Agência 0123-4")));
    // The failed recording left no register row for the account.
    EXPECT_TRUE(registerRowsOf(*db, account).empty());

    // A grouped run leaves out the held cheque alone and records the rest.
    prompt.clear();
    // Of cheques 1, 2 and 3, only the held 2 is left out: the count is 2, the register holds 1 and
    // 3, and a single prompt names cheque 2.
    EXPECT_EQ(chequeRegister.RecordPrintedCheque(stationGroup(account, {1, 2, 3}, clock.today())), 2);
    EXPECT_EQ(chequesOf(registerRowsOf(*db, account)), QStringList({"1", "3"}));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_TRUE(prompt.shown()[0].message.text.contains(RecordingMessages::lockWaitRanOut(second, 1)))
        << prompt.shown()[0].message.text.toStdString();

    // Once the other station lets go, the cheque is recorded.
    held.release();
    prompt.clear();
    // With the key row free, cheque 2 records, and every row of the account passes rowProblem.
    EXPECT_TRUE(chequeRegister.RecordPrintedCheque(stationCheque(account, 2), "ESTACAO", true).recorded)
        << prompt.texts().join(u'|').toStdString();
    for (const RegisterRow &row : registerRowsOf(*db, account))
        EXPECT_EQ(rowProblem(row, account), QString());
}

// The server switched off while the station waits for a held cheque: it has taken the key
// rows of the cheques before it, and commits nothing.
TEST_F(HeldChequeTest, AConnectionLostBetweenTheClaimAndTheCommitIsToldNamingThePrintedCheques)
{
    struct Case {
        const char *name;
        QList<int> printed; // the last one is held by another station
        bool grouped;
    };
    const Case cases[] = {
        {"single cheque", {10}, false},
        {"grouped run", {21, 22, 23}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in an optional so this attachment can be dropped after the outage breaks it.
        std::optional<fb::Attachment> station(fb::Attachment::connect(server.params()));
        ChequeRegister chequeRegister(*station, prompt, clock, environment, 1);
        prompt.clear();
        {
            // Declared before the held cheque, so HeldCheque is destroyed first at the end of the
            // block. The outage's destructor, which restores the server, runs last.
            ServerOutage outage(server);
            HeldCheque held(server, account, c.printed.back());
            // Runs on another thread because it blocks on the held key row. The grouped form
            // counts as recorded when it returns more than zero.
            auto recording = std::async(std::launch::async, [&] {
                return c.grouped ? chequeRegister.RecordPrintedCheque(stationGroup(account, c.printed, clock.today())) > 0
                                 : chequeRegister.RecordPrintedCheque(stationCheque(account, c.printed.back()), "ESTACAO", true)
                                       .recorded;
            });
            // The station has taken the cheques before the held one and waits for that one.
            ASSERT_EQ(recording.wait_for(1500ms), std::future_status::timeout) << "did not wait for the held cheque";
            // Switching the server off breaks the waiting connection, so the recording returns,
            // and it must report failure.
            ASSERT_TRUE(outage.switchOff());
            EXPECT_FALSE(recording.get());
            // Started again inside the block, because checking the register below needs a working
            // server.
            ASSERT_TRUE(outage.restore());
        }
        const QList<RegisterEntry> printed = stationGroup(account, c.printed, clock.today());
        // One message names every printed cheque of the case. For the grouped run that is 21, 22
        // and 23, including those whose key rows were taken before the held one.
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Ocorreram problemas:\r\n")
                                              + RecordingMessages::connectionLost(printed, false)});
        const QString told = prompt.texts().join(u'|');
        EXPECT_TRUE(told.contains(c.grouped ? QStringLiteral("FORAM IMPRESSOS") : QStringLiteral("FOI IMPRESSO")));
        EXPECT_TRUE(told.contains(c.grouped ? QStringLiteral("nenhum deles consta") : QStringLiteral("ele NÃO consta")));
        // Both attachments broke with the switch-off. The station's is dropped, and db is replaced
        // with a new connection for the check.
        station.reset();
        db.emplace(fb::Attachment::connect(server.params()));
        EXPECT_TRUE(registerRowsOf(*db, account).empty()) << "rows of a transaction the server never committed";
    }
}

} // namespace
