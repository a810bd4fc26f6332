/*
 * Tests SpoiledLeafQuestion, which decides after a print whether to ask the operator if the cheque
 * leaf was spoiled and, on Yes, records the leaf as voided. SetUp gives each test its own copy of
 * the embedded test database inside a temporary folder. A ScriptedPrompt records every message
 * shown and returns the answers scripted for it. Each helper opens its own transaction, reads or
 * writes, and commits. This lets every check see what afterPrint committed. The cases cover which
 * outcomes ask, the No and Yes answers, a void the database refuses, and a database without the
 * ledger steps.
 */
#include "QStringPrinter.h"

#include "ScriptedPrompt.h"
#include "SpoiledLeafQuestion.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo::test {
namespace {

// The question after a print the device failed, on the embedded test database; the fixture's
// cheque 850001 (bank 001, agency 0123-4, account 1234-5) is live in the register.
class SpoiledLeafQuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary folder could not be made, the assertion ends SetUp before a database
        // copy is attempted in it.
        ASSERT_TRUE(folder.isValid());
        db = fb::Attachment::connect(TestDatabase::params(TestDatabase::createCopy(folder.path())));
    }
    SpoiledLeafQuestion::Answer afterPrint(const PrintOutcome &outcome, const QString &cheque)
    {
        // A new question object is made for every call over the same attachment, prompt and
        // station. The bank, agency and account are always the fixture's account. The last
        // argument is the device error text that the question is expected to quote.
        return SpoiledLeafQuestion(*db, prompt, station)
            .afterPrint(outcome, "001", "0123-4", "1234-5", cheque, QStringLiteral("Erro de comunicação com a impressora"));
    }
    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        // The read runs in its own transaction, committed at once, so no transaction stays open
        // into the next afterPrint call.
        fb::Transaction t = db->begin();
        const QVariant value = fb::queryValue(t, sql, params);
        t.commit();
        return value;
    }
    void exec(const QString &sql)
    {
        fb::Transaction t = db->begin();
        fb::execute(t, sql);
        t.commit();
    }
    // "MOTIVO NUMERO DESCRICAO ESTACAO" of the leaf's void, empty without one.
    QString voidOf(const QString &cheque)
    {
        fb::Transaction t = db->begin();
        const auto rows = fb::queryRows(t, "SELECT MOTIVO, NUMERO, DESCRICAO, ESTACAO FROM CHEQUE_INUTILIZADO WHERE "
                                           "BANCO = '001' AND AGENCIA = '0123-4' AND CONTA = '1234-5' AND CHEQUE = ?",
                                        {cheque});
        t.commit();
        if (rows.empty())
            return {};
        // A null NUMERO is shown as "-". For example, MOTIVO "I", a null NUMERO, DESCRICAO "Falha
        // na impressão: …" and ESTACAO "TESOURARIA-01" give "I - Falha na impressão: …
        // TESOURARIA-01".
        return QStringLiteral("%1 %2 %3 %4").arg(rows[0][0].toString(), rows[0][1].isNull() ? "-" : rows[0][1].toString(),
                                                 rows[0][2].toString(), rows[0][3].toString());
    }
    QString eventsOf(const QString &cheque)
    {
        // LIST joins the events in ID order, as in "EXCLUIDO,INUTILIZADO". With no events it
        // yields null, which toString turns into an empty string.
        return scalar("SELECT LIST(EVENTO, ',') FROM (SELECT EVENTO FROM CHEQUE_EVENTO WHERE CONTA = '1234-5' AND "
                      "CHEQUE = ? ORDER BY ID)",
                      {cheque})
            .toString();
    }

    QTemporaryDir folder;
    // Held in an optional because the connection is only made in SetUp, after the folder exists.
    std::optional<fb::Attachment> db;
    ScriptedPrompt prompt;
    TestEnvironment station; // "ana.souza" on "TESOURARIA-01"
};

TEST_F(SpoiledLeafQuestionTest, OnlyAFailureOfThePrintItselfAsks)
{
    // A successful print and a print never sent, with or without the CloseScreen aftermath, all
    // return NotAsked.
    for (const PrintOutcome &outcome : {PrintOutcome::printed(), PrintOutcome::notSent(), PrintOutcome::notSent(Aftermath::CloseScreen)})
        EXPECT_EQ(afterPrint(outcome, "900050"), SpoiledLeafQuestion::Answer::NotAsked);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(SpoiledLeafQuestionTest, NaoRecordsNothingAndTheNumberStaysFree)
{
    // Unanswered, the question takes its default: No.
    EXPECT_EQ(afterPrint(PrintOutcome::ofPrintCall(false), "900050"), SpoiledLeafQuestion::Answer::LeftFree);
    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &asked = prompt.shown()[0].message;
    EXPECT_EQ(asked.caption, QStringLiteral("Atenção"));
    EXPECT_TRUE(asked.text.startsWith(QStringLiteral("A folha do cheque 900050 foi inutilizada?\r\n\r\nErro informado pela "
                                                     "impressora: Erro de comunicação com a impressora")))
        << asked.text.toStdString();
    EXPECT_EQ(asked.buttons, Yes | No);
    EXPECT_EQ(asked.defaultButton, No);
    EXPECT_EQ(voidOf("900050"), QString());
    EXPECT_EQ(eventsOf("900050"), QString());
    // A No answer writes no register row for the number either.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = '900050'").toInt(), 0);
}

TEST_F(SpoiledLeafQuestionTest, SimVoidsTheLeafAsSpoiledWithNoLiveRegisterRow)
{
    struct Case {
        const char *label;
        const char *cheque;
        const char *events;
    };
    // 900050 has no register row. 850001 is the fixture's live cheque, so voiding it first takes
    // its row off the list (EXCLUIDO) and then voids it (INUTILIZADO).
    const Case cases[] = {
        {"a new cheque: no row", "900050", "INUTILIZADO"},
        {"a failed reprint: its live row is taken off the list", "850001", "EXCLUIDO,INUTILIZADO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // One answer is scripted per case, because each afterPrint call consumes one.
        prompt.answer(Yes);
        EXPECT_EQ(afterPrint(PrintOutcome::ofPrintCall(false), c.cheque), SpoiledLeafQuestion::Answer::Voided);
        EXPECT_EQ(voidOf(c.cheque), QStringLiteral("I - Falha na impressão: Erro de comunicação com a impressora "
                                                   "TESOURARIA-01"));
        // IS DISTINCT FROM 'S' also counts rows whose EXCLUIDO is null, so this counts every live
        // row for the cheque.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = ? AND EXCLUIDO IS DISTINCT FROM 'S'",
                         {QString::fromLatin1(c.cheque)})
                      .toInt(),
                  0);
        EXPECT_EQ(eventsOf(c.cheque), QString::fromLatin1(c.events));
    }
}

TEST_F(SpoiledLeafQuestionTest, AVoidTheDatabaseRefusesIsToldAndChangesNothing)
{
    exec("CREATE EXCEPTION E_INUTILIZADO 'INUTILIZACAO RECUSADA'");
    // The trigger raises the exception on every insert into CHEQUE_INUTILIZADO, so the void fails
    // inside the database.
    exec("CREATE TRIGGER T_INUTILIZADO FOR CHEQUE_INUTILIZADO BEFORE INSERT AS BEGIN EXCEPTION E_INUTILIZADO; END");
    prompt.answer(Yes);
    EXPECT_EQ(afterPrint(PrintOutcome::ofPrintCall(false), "850001"), SpoiledLeafQuestion::Answer::NotRecorded);
    // Two messages are shown: the question first, then the warning about the refused void.
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_TRUE(prompt.texts()[1].startsWith(QStringLiteral("Ocorreram problemas:\r\nA folha do cheque 850001 NÃO foi "
                                                            "registrada como inutilizada (")))
        << prompt.texts()[1].toStdString();
    EXPECT_EQ(prompt.shown()[1].message.icon, PromptIcon::Warning);
    // The register row is still live and no event was written, so taking the row off the list did
    // not survive the refused insert.
    EXPECT_TRUE(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1").isNull()) << "the row stays live";
    EXPECT_EQ(eventsOf("850001"), QString());
}

TEST_F(SpoiledLeafQuestionTest, ADatabaseWithoutTheLedgerIsNotAsked)
{
    // Removing the update steps from 6 up makes the database look as if it has no ledger. The
    // question is then skipped, even for a failed print.
    exec("DELETE FROM CHEQUE_ATUALIZACAO WHERE PASSO >= 6");
    EXPECT_EQ(afterPrint(PrintOutcome::ofPrintCall(false), "900050"), SpoiledLeafQuestion::Answer::NotAsked);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace kivo::test
