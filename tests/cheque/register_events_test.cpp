/*
 * Checks the CHEQUE_EVENTO rows that ChequeRegister and JournalReplay write beside the
 * CHEQUE_CONTROLE rows. A new cheque gets IMPRESSO, a reprint gets REIMPRESSO, and RESTAURADO is
 * added when a deleted row is revived. What the database refuses leaves no event, and a database
 * without the table still records as usual. events() flattens the ledger into one comparable line
 * per row, numeroOf finds the register number a new row received, and queueRow builds grouped-run
 * entries for a given number and account.
 */
#include "QStringPrinter.h"

#include "RegisterFixture.h"
#include "register/ChequeJournal.h"
#include "register/JournalReplay.h"

namespace {

using namespace kivo;

// The events each recording writes beside the register, in the recording's own transaction.
class RegisterEventsTest : public test::ChequeRegisterTest {
protected:
    // "NUMERO EVENTO BANCO/AGENCIA/CONTA/CHEQUE USUARIO_SISTEMA@ESTACAO (DESCRICAO)", in the order
    // written.
    QStringList events()
    {
        // A fresh transaction, so the read sees what the recordings before it have committed.
        fb::Transaction t = db->begin();
        QStringList out;
        for (const QVariantList &row : fb::queryRows(
                 t, "SELECT NUMERO, EVENTO, BANCO, AGENCIA, CONTA, CHEQUE, USUARIO_SISTEMA, ESTACAO, DESCRICAO, "
                    "USUARIO_BANCO FROM CHEQUE_EVENTO ORDER BY ID"))
            out << QStringLiteral("%1 %2 %3/%4/%5/%6 %7@%8%9")
                       .arg(row[0].isNull() ? QStringLiteral("-") : row[0].toString(), row[1].toString(),
                            row[2].toString(), row[3].toString(), row[4].toString(), row[5].toString(),
                            row[6].toString(), row[7].toString(),
                            row[8].isNull() ? QString() : QStringLiteral(" (") + row[8].toString() + u')');
        t.commit();
        return out;
    }
    // The account defaults to 1234-5, the fixture cheque's account, as the expected lines in the
    // other tests show.
    QString numeroOf(const QString &cheque, const QString &account = QStringLiteral("1234-5"))
    {
        return scalar("SELECT NUMERO FROM CHEQUE_CONTROLE WHERE CHEQUE = ? AND CONTA = ?", {cheque, account}).toString();
    }
    RegisterEntry queueRow(const char *number, const char *account)
    {
        return RegisterEntry::forQueueRow(cheque(), {number, QDate(2024, 3, 15), "FORNECEDOR", Money::parse("10,00"),
                                                     "001", "0123-4", account, ""});
    }
};

TEST_F(RegisterEventsTest, ANewChequeIsRecordedWithItsPrintedEventNamingTheStation)
{
    ChequeData data = cheque("0900001");
    // The spaces and lower case in the account exercise the normalisation applied before the key
    // reaches the ledger.
    data.account = " abc-1 ";
    ASSERT_TRUE(makeRegister().RecordPrintedCheque(data, "SLIP", true).recorded);
    // The key as the ledger stores it: trimmed, in capitals, the leaf's number without zeros.
    EXPECT_EQ(events(), QStringList{numeroOf("0900001", " abc-1") + " IMPRESSO 001/0123-4/ABC-1/900001 ana.souza@TESOURARIA-01"});
    // USUARIO_BANCO is left out of the events() line, so it is checked here on its own.
    EXPECT_EQ(scalar("SELECT USUARIO_BANCO FROM CHEQUE_EVENTO").toString(), "KRVKIVO8");
}

// A reprint writes "reprinted" for each row of the cheque, and "restored" for a deleted one it
// made live again; the grouped run writes them in its own transaction, with its new rows.
TEST_F(RegisterEventsTest, ReprintsAreRecordedAndADeletedRowRestored)
{
    makeRegister().RecordPrintedCheque(cheque("850001"), "SLIP", false);
    makeRegister().RecordPrintedCheque(cheque("850010"), "SLIP", false);
    // 850001 is live at register number 1 and 850010 is deleted at number 3, so only the second
    // one also gets RESTAURADO.
    EXPECT_EQ(events(), (QStringList{"1 REIMPRESSO 001/0123-4/1234-5/850001 ana.souza@TESOURARIA-01",
                                     "3 REIMPRESSO 001/0123-4/1234-5/850010 ana.souza@TESOURARIA-01",
                                     "3 RESTAURADO 001/0123-4/1234-5/850010 ana.souza@TESOURARIA-01"}));

    // This empties the ledger and deletes 850001, so the grouped call below has one new row and
    // one reprint that needs reviving.
    exec("DELETE FROM CHEQUE_EVENTO");
    exec("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = 'S' WHERE NUMERO = 1");
    // The last list carries the reprints. The return value counts only newly recorded rows, here
    // 1.
    EXPECT_EQ(makeRegister().RecordPrintedCheque({queueRow("700001", "5555-5")}, {}, {queueRow("850001", "1234-5")}), 1);
    // The reprint's events come before the new row's IMPRESSO, in the order they were written.
    EXPECT_EQ(events(), (QStringList{"1 REIMPRESSO 001/0123-4/1234-5/850001 ana.souza@TESOURARIA-01",
                                     "1 RESTAURADO 001/0123-4/1234-5/850001 ana.souza@TESOURARIA-01",
                                     numeroOf("700001", "5555-5") + " IMPRESSO 001/0123-4/5555-5/700001 ana.souza@TESOURARIA-01"}));
}

TEST_F(RegisterEventsTest, WhatTheDatabaseRefusesLeavesNoEvent)
{
    // A row refused (its number taken) and a revive refused (a trigger of the suite's).
    exec("ALTER SEQUENCE GEN_CHEQUES RESTART WITH 0");
    // With the generator restarted at 0, the insert reuses the taken number 1, so the new row is
    // refused.
    EXPECT_FALSE(makeRegister().RecordPrintedCheque(cheque(), "SLIP", true).recorded);
    refuseRevivingCheque("850010");
    makeRegister().RecordPrintedCheque(cheque("850010"), "SLIP", false);
    EXPECT_EQ(events(), QStringList{});
    // Each of the two refusals is reported once, yet neither leaves an event.
    EXPECT_EQ(prompt.shown().size(), 2);
}

TEST_F(RegisterEventsTest, AChequeKeptWhileTheServerWasOutIsRecordedWithWhenItWasPrinted)
{
    QTemporaryDir folder;
    // The journal holds cheques printed while the server was unreachable. Replay writes them later
    // and puts the printing time into DESCRICAO.
    ChequeJournal journal(folder.path(), QStringLiteral("db01/3050:/srv/kivo/ARQ2024/KIVO2024.FDB"), prompt);
    const ChequeData data = cheque("900002");
    journal.keep({{RegisterEntry::forCheque(data, composeCheque(data), "MATRICIAL", QDate(2024, 3, 15)), 1,
                   QDateTime(QDate(2024, 3, 15), QTime(10, 42))}});
    JournalReplay(*db, journal, prompt, environment, {}).run();
    EXPECT_EQ(events(), QStringList{numeroOf("900002") + " IMPRESSO 001/0123-4/1234-5/900002 ana.souza@TESOURARIA-01 "
                                                         "(Impresso em 15/03/2024 10:42 sem conexão com o servidor; "
                                                         "gravado depois)"});
}

TEST_F(RegisterEventsTest, ADatabaseWithoutTheLedgerRecordsAsBefore)
{
    // Without CHEQUE_EVENTO, all three recording paths must still work and no problem may be
    // reported.
    exec("DROP TABLE CHEQUE_EVENTO");
    ChequeRegister reg = makeRegister();
    EXPECT_TRUE(reg.RecordPrintedCheque(cheque(), "SLIP", true).recorded);
    reg.RecordPrintedCheque(cheque("850010"), "SLIP", false);
    EXPECT_EQ(reg.RecordPrintedCheque({queueRow("700001", "5555-5")}), 1);
    // Number 3 was deleted, and its reprint revives it even with no ledger present.
    EXPECT_TRUE(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3").isNull());
    EXPECT_FALSE(prompt.texts().join('|').contains("Ocorreram problemas")) << prompt.texts().join('|').toStdString();
}

} // namespace
