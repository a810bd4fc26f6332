/*
 * Tests, on a copy of the test database, what ChequeRegister::RecordPrintedCheque does when
 * another connection writes the same cheque. SetUp opens two attachments to the copy: station,
 * which the register under test uses, and other, through which the test plays the second station
 * and keeps its rows uncommitted. The first test records on another thread, checks that the
 * recording waits, then commits or rolls back the held rows and checks whose row stands and what
 * the user is told. The second test checks cheques already registered twice before the key table
 * existed.
 */
#include "QStringPrinter.h"

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"
#include "firebird/Statement.h"
#include "register/ChequeRegister.h"

#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

using namespace kivo;
using namespace std::chrono_literals;
using kivo::test::FixedClock;
using kivo::test::ScriptedPrompt;
using kivo::test::TestDatabase;

// Two stations recording one cheque, on the embedded database: the other station is held
// in the middle of its recording by a transaction of the test's own.
class RecordingTheSameCheque : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Each fixture instance gets its own temporary folder and copy, so one test's rows never
        // reach another.
        path = TestDatabase::createCopy(folder.path());
        station = fb::Attachment::connect(TestDatabase::params(path));
        // A separate attachment, so the held transaction belongs to another connection, as another
        // station's would.
        other = fb::Attachment::connect(TestDatabase::params(path));
    }

    ChequeData cheque() const
    {
        ChequeData data;
        data.bankCode = "001";
        data.agency = "0123-4";
        data.account = "7777-7";
        data.chequeNumber = "990001";
        data.amountText = "10,00";
        data.payee = "FORNECEDOR";
        data.city = "CIDADE";
        data.dateText = "15/03/2024";
        return data;
    }

    // The other station's rows as it writes them: the cheque's key, then its register row.
    void otherStationRecords(fb::Transaction &t, int numero)
    {
        // UPDATE OR INSERT ... MATCHING keeps one key row per cheque, bank, agency and account.
        // The row stays uncommitted in t until the test commits or rolls back.
        fb::execute(t, "UPDATE OR INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) "
                       "VALUES ('990001', '001', '0123-4', '7777-7') MATCHING (CHEQUE, BANCO, AGENCIA, CONTA)");
        insertOldRow(t, numero);
    }
    static void insertOldRow(fb::Transaction &t, int numero)
    {
        // Writes the register row directly with printer "OUTRA", so the other station's rows can
        // be told apart from this station's "ESTACAO" ones.
        fb::execute(t, "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, EMPRESA, IMPRESSORA) "
                       "VALUES (?, '001', '0123-4', '7777-7', '990001', 1, 'OUTRA')", {numero});
    }
    QStringList printersOfTheCheque()
    {
        fb::Transaction t = station->begin();
        QStringList printers;
        // Ordered by NUMERO so the result compares against a fixed expected list.
        for (const QVariantList &row : fb::queryRows(t, "SELECT IMPRESSORA FROM CHEQUE_CONTROLE "
                                                        "WHERE CHEQUE = '990001' ORDER BY NUMERO"))
            printers << row[0].toString();
        t.commit();
        return printers;
    }

    QTemporaryDir folder;
    QString path;
    std::optional<fb::Attachment> station, other;
    ScriptedPrompt prompt;
    // A fixed clock, so the dates the register writes do not depend on when the test runs.
    FixedClock clock{QDateTime(QDate(2024, 4, 2), QTime(9, 0))};
    test::TestEnvironment environment;
};

TEST_F(RecordingTheSameCheque, WaitsForTheOtherStationAndLeavesOneRow)
{
    struct Case {
        bool otherCommits;
        QStringList printers;
        bool recorded;
    };
    const Case cases[] = {
        {true, {"OUTRA"}, false},     // the other station's row stands alone
        {false, {"ESTACAO"}, true},   // the other station gave up: this one records
    };
    // Incremented before each case: the first case's row gets 1800001 and the second's 1800002.
    int numero = 1800000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.otherCommits ? "other commits" : "other rolls back");
        fb::Transaction held = other->begin();
        otherStationRecords(held, ++numero);

        ChequeRegister chequeRegister(*station, prompt, clock, environment, 1);
        // The recording runs on its own thread because it is expected to block on the held rows.
        // That leaves the test thread free to end the hold.
        auto recording = std::async(std::launch::async, [&] {
            return chequeRegister.RecordPrintedCheque(cheque(), "ESTACAO", true).recorded;
        });
        // Still unfinished after 300 ms means it is waiting. A result within that time means it
        // did not wait for the held transaction.
        EXPECT_EQ(recording.wait_for(300ms), std::future_status::timeout) << "did not wait for the other station";
        // On commit, the other station's row stands and this station records nothing. On rollback,
        // the key row is gone and "ESTACAO" is recorded, as the case table expects.
        c.otherCommits ? held.commit() : held.rollback();
        EXPECT_EQ(recording.get(), c.recorded);
        EXPECT_EQ(printersOfTheCheque(), c.printers);
        // The station that lost the race is told, naming the cheque.
        EXPECT_EQ(prompt.texts().join(u'|').contains(QString::fromUtf8("O cheque Nº 990001 (Banco 001, Agência 0123-4, "
                                                                       "Conta 7777-7) foi impresso, mas outra estação já o gravou")),
                  c.otherCommits)
            << prompt.texts().join(u'|').toStdString();
        // The prompt collects texts across cases, so it is emptied before the next one.
        prompt.clear();

        // Removes both the register row and the key row of the cheque, so the second case starts
        // with neither.
        fb::Transaction cleanup = station->begin();
        fb::execute(cleanup, "DELETE FROM CHEQUE_CONTROLE WHERE CHEQUE = '990001'");
        fb::execute(cleanup, "DELETE FROM CHEQUE_CONTROLE_CHAVE WHERE CHEQUE = '990001'");
        cleanup.commit();
    }
}

TEST_F(RecordingTheSameCheque, OldDuplicatesStayAndAreNotRecordedAgain)
{
    // A register from before the key table: the cheque twice, no key row.
    fb::Transaction t = other->begin();
    insertOldRow(t, 1800101);
    insertOldRow(t, 1800102);
    t.commit();

    ChequeRegister chequeRegister(*station, prompt, clock, environment, 1);
    // The cheque is already in the register, so neither the single recording nor the grouped one,
    // which returns 0 recorded, adds a row.
    EXPECT_FALSE(chequeRegister.RecordPrintedCheque(cheque(), "ESTACAO", true).recorded);
    EXPECT_EQ(chequeRegister.RecordPrintedCheque(
                  {RegisterEntry::forCheque(cheque(), composeCheque(cheque()), "ESTACAO", clock.today())}),
              0);
    EXPECT_EQ(printersOfTheCheque(), QStringList({"OUTRA", "OUTRA"}));
    // Duplicates that already exist are not reported as a problem.
    EXPECT_FALSE(prompt.texts().join(u'\n').contains("Ocorreram problemas")) << prompt.texts().join(u'\n').toStdString();
}

} // namespace
