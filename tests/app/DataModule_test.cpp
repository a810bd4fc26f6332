/*
 * Exercises TDM against a temporary installation and a test database. It covers the lazy
 * connection, the layout and payment-order datasets, report pipelines, cheques kept by the station
 * while the server was off, transaction sharing and rollback, and the Portuguese texts for real
 * server errors. gtest builds a fresh DataModuleTest for each test, so the scripted prompt records
 * only what that test caused. committedBanks opens a second connection that sees committed rows
 * only, which lets the transaction tests check what really reached the database.
 */
#include "AppException.h"
#include "DatabaseError.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "register/ChequeJournal.h"
#include "settings/ResolveInstallPath.h"
#include "settings/TestDatabaseConnection.h"

#include "firebird/Numeric.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "TestDatabase.h"
#include "firebird/Statement.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

// Member order matters: installation and prompt are declared before dm, so they are built first
// and dm can take them.
class DataModuleTest : public ::testing::Test {
protected:
    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    TDM dm{prompt, installation.environment()};

    // The Portuguese text the error handler shows for what `work` raises.
    template <typename Work> QString shownFor(Work work)
    {
        // Anything thrown is turned into facts and then into the shown text, with empty support
        // contacts. An empty string means nothing would be shown, and "(no error)" lets an
        // expectation fail visibly when work does not throw.
        try {
            work();
        } catch (...) {
            const auto shown = appExceptionText(AppException::factsOf(std::current_exception()), {});
            return shown ? shown->text : QString();
        }
        return QStringLiteral("(no error)");
    }
};

TEST_F(DataModuleTest, TestsTheDatabaseLocation)
{
    // The current database name resolves under the default settings and another year's file does
    // not. Pointing the server at a .invalid host, a name that never resolves, fails even for the
    // existing name.
    EXPECT_TRUE(TestDatabaseConnection(installation.environment(), "KIVO2024.FDB"));
    EXPECT_FALSE(TestDatabaseConnection(installation.environment(), "KIVO1999.FDB"));
    installation.setKivoValue("Ano", "2024");
    installation.setKivoValue("Servidor", "servidor-inexistente.invalid");
    EXPECT_FALSE(TestDatabaseConnection(installation.environment(), "KIVO2024.FDB"));
}

// Year 1999 makes Conexao look for a database file that does not exist.
TEST_F(DataModuleTest, MissingDatabaseEndsTheProgramWithoutConnecting)
{
    installation.setKivoValue("Ano", "1999");
    EXPECT_THROW(dm.Conexao(), ProgramTermination);
    EXPECT_FALSE(dm.isConnected());
    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &m = prompt.shown().front().message;
    EXPECT_EQ(m.caption, "Erro na Base de Dados");
    // The engine's reason on the next line.
    EXPECT_TRUE(m.text.startsWith("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\r"));
    // The second line carries the engine's own reason, so only a fragment of it is checked.
    EXPECT_TRUE(m.text.contains("No such file or directory")) << m.text.toStdString();
    EXPECT_EQ(m.icon, PromptIcon::Error);
    // Failing must not create the missing database file as a side effect.
    EXPECT_FALSE(QFile::exists(installation.dataRoot() + "ARQ1999/KIVO1999.FDB"));
}

TEST_F(DataModuleTest, ConnectsOnFirstUseAndStaysConnected)
{
    EXPECT_FALSE(dm.isConnected());
    // openLayout is enough to connect. Later Conexao calls return the same attachment object, and
    // no prompt is shown.
    dm.openLayout();
    EXPECT_TRUE(dm.isConnected());
    fb::Attachment *first = &dm.Conexao();
    EXPECT_EQ(&dm.Conexao(), first);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(DataModuleTest, LayoutReadsBank001AndDefaultsForNullMeasures)
{
    // Opening the layout dataset directly gives the row for bank 001.
    dm.open(dm.cdsLayoutChq);
    ASSERT_EQ(dm.cdsLayoutChq.rowCount(), 1);
    EXPECT_EQ(dm.cdsLayoutChq.value("BANCO").toString(), "001");
    dm.cdsLayoutChq.close();

    // Bank 237 has null measures in the table, read as the defaults 69, 176 and 5.
    dm.openLayout("237");
    ASSERT_EQ(dm.cdsLayoutChq.rowCount(), 1);
    EXPECT_DOUBLE_EQ(dm.cdsLayoutChq.value("PAGEH").toDouble(), 69);
    EXPECT_DOUBLE_EQ(dm.cdsLayoutChq.value("PAGEW").toDouble(), 176);
    EXPECT_DOUBLE_EQ(dm.cdsLayoutChq.value("ESPACAOEXTENSO").toDouble(), 5);

    // A saved measure goes back under its own column, and the measures read as defaults are
    // stored at those defaults.
    EXPECT_TRUE(dm.queryValue("SELECT PAGEW FROM LAYOUT_CHEQUE WHERE BANCO = ?", {"237"}).isNull());
    dm.cdsLayoutChq.edit();
    dm.cdsLayoutChq.setValue("PAGEH", 70.5);
    dm.cdsLayoutChq.post();
    EXPECT_TRUE(dm.save(dm.cdsLayoutChq));
    const auto stored = dm.queryRows("SELECT PAGEH, PAGEW, ESPACAOEXTENSO FROM LAYOUT_CHEQUE WHERE BANCO = ?", {"237"});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_DOUBLE_EQ(stored[0][0].toDouble(), 70.5);
    EXPECT_DOUBLE_EQ(stored[0][1].toDouble(), 176);
    EXPECT_DOUBLE_EQ(stored[0][2].toDouble(), 5);
}

TEST_F(DataModuleTest, PaymentOrderChequesLeaveOutDeductionsAndTotalTheRest)
{
    dm.execute("INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, VALOR) VALUES (501, 9, '1234-5', NULL, 50)");
    dm.openCheqOrd(501);
    QStringList numbers;
    for (int r = 0; r < dm.cdsCheqOrd.rowCount(); ++r)
        numbers << dm.cdsCheqOrd.value(r, dm.cdsCheqOrd.columnIndex("CHEQN")).toString();
    EXPECT_EQ(numbers, QStringList({"850001", "000321", ""})); // a line not yet numbered is listed
    // The total is checked in cents through Numeric, so 145000 means 1450.00.
    EXPECT_EQ(dm.cdsCheqOrdTotal().value<Numeric>().cents(), 145000);
    // ORDPGSEQ, BANCO and SALDOCONTA come from the columns joined into each line, not from CHEQORD
    // itself.
    EXPECT_EQ(dm.cdsCheqOrd.value("ORDPGSEQ").toInt(), 51);
    EXPECT_EQ(dm.cdsCheqOrd.value("BANCO").toString(), "001");
    EXPECT_EQ(dm.cdsCheqOrd.value("SALDOCONTA").value<Numeric>().cents(), 0);

    // The cheque number goes back to the order's line; joined columns stay where they are.
    dm.cdsCheqOrd.edit();
    dm.cdsCheqOrd.setValue("CHEQN", "850099");
    dm.cdsCheqOrd.post();
    EXPECT_EQ(saveCachedChanges(dm.cdsCheqOrd, dm.Conexao(), dm.activeTransaction, dm.TD), 0);
    EXPECT_EQ(dm.queryValue("SELECT CHEQN FROM CHEQORD WHERE ORDPG = 501 AND CHEQORD = 1").toString(), "850099");
}

TEST_F(DataModuleTest, PersonalisedLayoutsShowTheBankNameWithoutWritingIt)
{
    // NOME comes from BANCOS through the dataset's query. Editing it must not be written back,
    // while QTDL of CHEQUE_PERSONALIZADO is.
    dm.open(dm.cdsPERS);
    ASSERT_TRUE(dm.cdsPERS.locate("BANCO", "001"));
    const QString bankName = dm.cdsPERS.value("NOME").toString();
    EXPECT_FALSE(bankName.isEmpty());
    dm.cdsPERS.edit();
    dm.cdsPERS.setValue("QTDL", 22);
    dm.cdsPERS.setValue("NOME", "OUTRO NOME");
    dm.cdsPERS.post();
    EXPECT_EQ(saveCachedChanges(dm.cdsPERS, dm.Conexao(), dm.activeTransaction, dm.TD), 0);
    EXPECT_EQ(dm.queryValue("SELECT QTDL FROM CHEQUE_PERSONALIZADO WHERE BANCO = '001'").toInt(), 22);
    EXPECT_EQ(dm.queryValue("SELECT NOME FROM BANCOS WHERE BANCO = '001'").toString(), bankName);
}

TEST_F(DataModuleTest, ChequeRegisterOpensEmptyAndPipelinesOfferCustomerAndLogo)
{
    // openEmpty gives no rows but the full column set, checked through NUMERO.
    dm.cdsCHEQUE.openEmpty(dm.Conexao());
    EXPECT_TRUE(dm.cdsCHEQUE.isEmpty());
    EXPECT_GE(dm.cdsCHEQUE.columnIndex("NUMERO"), 0);

    // A pipeline is a list of rows with every column of each row. Reading it does not leave
    // cdsCliente open, and an unknown name gives an empty list.
    const QList<QVariantMap> cliente = dm.reportPipeline("Cliente");
    ASSERT_EQ(cliente.size(), 1);
    EXPECT_EQ(cliente.front().value("CLNT1").toString(), "PREFEITURA DE SÃO TESTE");
    EXPECT_TRUE(cliente.front().contains("BLOQMSG")); // every column of the row
    EXPECT_FALSE(dm.cdsCliente.isOpen());
    const QList<QVariantMap> logo = dm.reportPipeline("Logotipo");
    ASSERT_EQ(logo.size(), 1);
    EXPECT_EQ(logo.front().value("MOSTRA").toString(), "S");
    EXPECT_FALSE(logo.front().value("LOGO").toByteArray().isEmpty());
    EXPECT_TRUE(dm.reportPipeline("Outro").isEmpty());
}

TEST_F(DataModuleTest, TheChequesTheStationKeptAreRecordedWhenTheProgramStartsOnTheirDatabase)
{
    // Printed on the matrix printer while the server was off, before the program was closed.
    RegisterEntry printed;
    printed.date = QDate(2024, 3, 15);
    printed.bankCode = "001";
    printed.agency = "0123-4";
    printed.account = "1234-5";
    printed.chequeNumber = "850118";
    printed.amount = 350.0;
    printed.payee = printed.originalPayee = "FORNECEDOR DA TRANSFERENCIA";
    printed.printer = "MATRICIAL";
    printed.reference = "REF. TRANSF.: 13";
    // The journal is built for the database path the installation resolves, KIVO2024.FDB, the file
    // dm opens.
    const QString database = ResolveInstallPath(installation.environment(), "B") + "KIVO2024.FDB";
    ChequeJournal journal(installation.programFolder(), database, prompt);
    journal.keep({{printed, 1, QDateTime(QDate(2024, 3, 15), QTime(10, 31))}});

    // The first connection records the kept cheque, tells the user once and empties the journal.
    dm.Conexao();
    EXPECT_EQ(prompt.texts(),
              QStringList{"Cheques impressos nesta estação enquanto o servidor do banco de dados estava fora do ar:\r\n"
                          "Gravados agora na lista de cheques impressos: Nº 850118 (Banco 001, Agência 0123-4, "
                          "Conta 1234-5)."});
    EXPECT_TRUE(journal.entries().isEmpty());
    // Once: the connection in use records nothing more.
    dm.Conexao();
    // Still one row after the second Conexao, and no second prompt, so the replay ran once.
    EXPECT_EQ(dm.queryValue("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = '850118'").toInt(), 1);
    EXPECT_EQ(prompt.shown().size(), 1);
}

TEST_F(DataModuleTest, ShortStatementsJoinTheActiveTransaction)
{
    // While a transaction is active, execute and queryValue run inside it, so the rollback undoes
    // the update even for later reads.
    dm.startTransaction(dm.TD);
    dm.execute("UPDATE BANCOS SET SIGLA = 'TESTE' WHERE BANCO = '237'");
    EXPECT_EQ(dm.queryValue("SELECT SIGLA FROM BANCOS WHERE BANCO = '237'").toString(), "TESTE");
    dm.activeTransaction->rollback();
    EXPECT_NE(dm.queryValue("SELECT SIGLA FROM BANCOS WHERE BANCO = '237'").toString(), "TESTE");
}

TEST_F(DataModuleTest, RealServerErrorsComeOutInPortuguese)
{
    EXPECT_EQ(shownFor([&] { dm.execute("INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'DE NOVO')"); }),
              "Chave Primária já existente. Regitro não pode ser duplicado");
    EXPECT_EQ(shownFor([&] { dm.execute("DELETE FROM BANCOS WHERE BANCO = '001'"); }),
              "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram "
              "excluídos");
    const QString unknown = shownFor([&] { dm.queryValue("SELECT VALORX FROM CHEQORD"); });
    EXPECT_TRUE(unknown.startsWith("O Campo \"VALORX\" não foi encontrado na tabela !! ")) << unknown.toStdString();
}

} // namespace

namespace {

// Counts the banks a second connection sees: only committed rows.
int committedBanks(const test::TempInstallation &installation, const QString &code)
{
    // A separate attachment and transaction see only what other connections committed; this
    // transaction is committed after the read.
    fb::Attachment other = fb::Attachment::connect(test::TestDatabase::params(installation.databasePath()));
    fb::Transaction t = other.begin();
    const int count = fb::queryValue(t, "SELECT COUNT(*) FROM BANCOS WHERE BANCO = ?", {code}).toInt();
    t.commit();
    return count;
}

} // namespace

TEST_F(DataModuleTest, FailedSaveRollsBackAndLeavesNoTransactionForLaterWrites)
{
    dm.startTransaction(dm.TD);
    dm.execute("INSERT INTO BANCOS (BANCO, NOME) VALUES ('901', 'ANTES DA FALHA')");
    CachedTable keyless;
    // No key columns are set on this table, which makes dm.save throw DatasetError.
    keyless.setSql("SELECT BANCO, NOME FROM BANCOS");
    keyless.setUpdateTable("BANCOS");
    dm.open(keyless);
    keyless.append();
    keyless.setValue("BANCO", "902");
    EXPECT_THROW(dm.save(keyless), DatasetError);
    // The failed save rolls back the active transaction, taking insert 901 with it, and clears it.
    // Later writes then commit on their own.
    EXPECT_FALSE(dm.activeTransaction.has_value());

    // A later write is committed on its own, and the write before the failure is gone.
    dm.execute("INSERT INTO BANCOS (BANCO, NOME) VALUES ('903', 'DEPOIS')");
    EXPECT_EQ(committedBanks(installation, "903"), 1);
    EXPECT_EQ(committedBanks(installation, "901"), 0);
}

TEST_F(DataModuleTest, StartingATransactionWhileOneIsActiveReusesIt)
{
    dm.startTransaction(dm.TD);
    dm.execute("INSERT INTO BANCOS (BANCO, NOME) VALUES ('904', 'PRIMEIRA')");
    // The second call reuses the active transaction, so committing it also commits insert 904 made
    // before.
    dm.startTransaction(dm.TD);
    ASSERT_TRUE(dm.activeTransaction.has_value());
    dm.activeTransaction->commit();
    dm.activeTransaction.reset();
    EXPECT_EQ(committedBanks(installation, "904"), 1);
}

TEST_F(DataModuleTest, FailedChangesAreExplainedAndNothingIsSaved)
{
    dm.open(dm.cdsBancos);
    dm.cdsBancos.append();
    dm.cdsBancos.setValue("BANCO", "001"); // already there
    dm.cdsBancos.setValue("NOME", "REPETIDO");
    // The duplicate key makes save return false instead of throwing. One primary-key prompt is
    // shown, and no transaction is left open.
    EXPECT_FALSE(dm.save(dm.cdsBancos));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_TRUE(prompt.texts().front().startsWith("Atenção!!! \r\rViolação de Chave Primária!"));
    EXPECT_FALSE(dm.activeTransaction.has_value());
}
