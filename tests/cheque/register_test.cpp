/*
 * Checks ChequeRegister end to end against a test database. It covers new rows for single cheques
 * and grouped runs, the revival of deleted rows on a reprint, and the messages about what the
 * database refused. It also covers checkDuplicate, which asks before a cheque is printed again.
 * Each test starts from the ChequeRegisterTest fixture, whose register already holds 850001 live
 * at number 1 and 850010 deleted at number 3. The fixture's prompt records every message and can
 * be scripted with answers. CADCLI.CHEQUE_SALVA decides whether new rows are written, and claims
 * in CHEQUE_CONTROLE_CHAVE are undone together with a refused row.
 */
#include "QStringPrinter.h"

#include "RegisterFixture.h"

#include <set>
#include <thread>

namespace {

using namespace kivo;
using kivo::test::FixedClock;
using kivo::test::ScriptedPrompt;
using kivo::test::TestDatabase;

using kivo::test::ChequeRegisterTest;

TEST_F(ChequeRegisterTest, RecordsANewChequeWithItsComposedTexts)
{
    ChequeRegister reg = makeRegister();
    const auto outcome = reg.RecordPrintedCheque(cheque(), "LASER/JATO TINTA", true);
    ASSERT_TRUE(outcome.recorded) << prompt.texts().join('|').toStdString();
    // The date in the message is the fixture clock's day, 02/04/2024, while the cheque itself is
    // dated 15/03.
    EXPECT_EQ(prompt.texts(),
              QStringList{"Cheque salvo na lista com sucesso! \r\nData do Registro: 02/04/2024"});

    fb::Transaction t = db->begin();
    fb::Statement row(t, "SELECT * FROM CHEQUE_CONTROLE WHERE CHEQUE = '900001'");
    row.execute();
    ASSERT_TRUE(row.next());
    // Number 4 comes from GEN_CHEQUES, after the three rows the fixture already holds.
    EXPECT_EQ(row.value("NUMERO").toInt(), 4);
    EXPECT_EQ(row.value("EMPRESA").toInt(), 1);
    EXPECT_EQ(row.value("DATA").toDate(), QDate(2024, 4, 2));
    EXPECT_EQ(row.value("BANCO").toString(), "001");
    EXPECT_DOUBLE_EQ(row.value("VALOR").toDouble(), 1234.56);
    // FAVORECIDO stores the payee in capitals without accents, while FAVORECIDOORIG keeps the text
    // as typed.
    EXPECT_EQ(row.value("FAVORECIDO").toString(), "JOSE DA CONCEICAO");
    EXPECT_EQ(row.value("FAVORECIDOORIG").toString(), "Jose da Conceicao");
    EXPECT_EQ(row.value("IMPRESSORA").toString(), "LASER/JATO TINTA");
    // CIDADE is put in capitals but, unlike the payee, keeps its accent.
    EXPECT_EQ(row.value("CIDADE").toString(), QString::fromUtf8("SÃO TESTE"));
    // The amount in words is wrapped at the narrow width by whole words, and the remainder moves
    // to line two.
    EXPECT_EQ(row.value("EXTENSO_LINHA1").toString(), "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E");
    EXPECT_EQ(row.value("EXTENSO_LINHA2").toString(), "CINQUENTA E SEIS CENTAVOS");
    EXPECT_EQ(row.value("DIA").toString(), "15");
    EXPECT_EQ(row.value("MES").toString(), "MARCO");
    EXPECT_EQ(row.value("ANO").toString(), "2024");
    // CONTA_COMPLETA is looked up in the account register, as fullAccountOf shows at the end of
    // this file.
    EXPECT_EQ(row.value("CONTA_COMPLETA").toString(), "0001234-5");
    EXPECT_EQ(row.value("HISTORICO").toString(), "CHEQUE DESTINADO: PAGAMENTO\nSEGUNDA LINHA");
    EXPECT_EQ(row.value("REFERENCIA").toString(), "REF. EMPENHO/PARC.: 102/");
    EXPECT_EQ(row.value("REF_TIPO").toString(), "E");
    EXPECT_EQ(row.value("REF_CHAVE1").toString(), "102");
    EXPECT_EQ(row.value("CFPRO").toString(), "04.122");
    EXPECT_EQ(row.value("CODLO").toString(), "020100");
    EXPECT_TRUE(row.value("EXCLUIDO").isNull());

    // Only a cheque drawn from a commitment hands back the commitment, parcel and amount for the
    // caller.
    ASSERT_TRUE(outcome.commitmentCopy.has_value());
    EXPECT_EQ(outcome.commitmentCopy->commitment, "102");
    EXPECT_EQ(outcome.commitmentCopy->parcel, "0");
    EXPECT_DOUBLE_EQ(outcome.commitmentCopy->amount, 1234.56);
}

TEST_F(ChequeRegisterTest, OtherSourcesLeaveTheCommitmentColumnsEmpty)
{
    ChequeData data = cheque();
    data.sourceKind = SourceKind::PaymentOrder;
    data.paymentOrder = "52";
    data.orderChequeNumber = "900002";
    const auto outcome = makeRegister().RecordPrintedCheque(data, "MATRICIAL", true);
    ASSERT_TRUE(outcome.recorded);
    EXPECT_FALSE(outcome.commitmentCopy.has_value());
    // A payment order is stored as REF_TIPO 'O' with the order number as its key, in place of the
    // commitment's 'E', and the budget columns stay null.
    EXPECT_EQ(scalar("SELECT REF_TIPO || REF_CHAVE1 FROM CHEQUE_CONTROLE WHERE CHEQUE = '900002'")
                  .toString(),
              "O52");
    EXPECT_TRUE(scalar("SELECT CFPRO FROM CHEQUE_CONTROLE WHERE CHEQUE = '900002'").isNull());
}

TEST_F(ChequeRegisterTest, RecordsOnlyWhenTheCustomerSettingAllowsIt)
{
    // Only an exact capital S or P turns recording on; null, N and lower-case s all leave it off.
    const std::pair<QVariant, bool> cases[] = {
        {QVariant(), false}, {"N", false}, {"s", false}, {"S", true}, {"P", true}};
    int number = 0;
    for (const auto &[setting, records] : cases) {
        exec("UPDATE CADCLI SET CHEQUE_SALVA = ?", {setting});
        prompt.clear();
        const int before = rowCount();
        // Each case uses its own cheque number, from 910001 to 910005, so that no case finds a row
        // an earlier case wrote.
        const QString chequeNumber = QString::number(910000 + ++number);
        const auto outcome = makeRegister().RecordPrintedCheque(cheque(chequeNumber), "SLIP", true);
        EXPECT_EQ(outcome.recorded, records) << setting.toString().toStdString();
        EXPECT_EQ(rowCount(), before + (records ? 1 : 0));
        EXPECT_EQ(prompt.shown().size(), records ? 1 : 0);
    }
}

TEST_F(ChequeRegisterTest, AReprintRecordsNothing)
{
    const int before = rowCount();
    // false marks a reprint. For the live 850001, nothing is added and nothing is shown.
    const auto outcome = makeRegister().RecordPrintedCheque(cheque("850001"), "SLIP", false);
    EXPECT_FALSE(outcome.recorded);
    EXPECT_EQ(rowCount(), before);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(ChequeRegisterTest, BadInputIsReportedAndLeavesNoRow)
{
    const int before = rowCount();
    ChequeData data = cheque();
    // The amount is parsed before anything is written, and its ConversionError text becomes the
    // body of the warning.
    data.amountText = "12a";
    EXPECT_FALSE(makeRegister().RecordPrintedCheque(data, "SLIP", true).recorded);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].message.text,
              QString::fromUtf8("Ocorreram problemas:\r\n'12a' não é um valor válido."));
    EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Warning);
    EXPECT_EQ(rowCount(), before);
}

TEST_F(ChequeRegisterTest, ARowTheDatabaseRefusesIsRolledBackAndTold)
{
    // The generator hands out a number already taken: the insert violates the key.
    exec("ALTER SEQUENCE GEN_CHEQUES RESTART WITH 0");
    const int before = rowCount();
    EXPECT_FALSE(makeRegister().RecordPrintedCheque(cheque(), "SLIP", true).recorded);
    EXPECT_EQ(rowCount(), before);
    // The key claim made for the cheque is rolled back along with the refused row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE_CHAVE WHERE CHEQUE = '900001'").toInt(), 0);
    ASSERT_EQ(prompt.shown().size(), 1);
    const QString told = prompt.shown()[0].message.text;
    EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Warning);
    // The warning names the bank, agency and account, because the cheque left the printer but is
    // missing from the list.
    EXPECT_TRUE(told.startsWith(QString::fromUtf8("Ocorreram problemas:\r\nO cheque Nº 900001 (Banco 001, Agência 0123-4, "
                                                  "Conta 1234-5) FOI IMPRESSO, mas o banco de dados recusou a gravação (")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("ele NÃO consta na lista de cheques impressos. Não imprima o cheque de novo.")))
        << told.toStdString();
}

TEST_F(ChequeRegisterTest, TextsLongerThanTheirColumnsAreCut)
{
    ChequeData data = cheque();
    data.payee = QString(100, u'A');
    data.city = QString(130, u'b');
    ASSERT_TRUE(makeRegister().RecordPrintedCheque(data, "SLIP", true).recorded);
    // FAVORECIDO is cut to 80 characters and CIDADE to 120, with the city also stored in capitals.
    EXPECT_EQ(scalar("SELECT FAVORECIDO FROM CHEQUE_CONTROLE WHERE CHEQUE = '900001'").toString(),
              QString(80, u'A'));
    EXPECT_EQ(scalar("SELECT CIDADE FROM CHEQUE_CONTROLE WHERE CHEQUE = '900001'").toString(),
              QString(120, u'B'));
}

TEST_F(ChequeRegisterTest, DuplicateCheckAsksWithNoAsTheDefault)
{
    ChequeRegister reg = makeRegister();
    EXPECT_EQ(reg.checkDuplicate(cheque("123456")), ChequeRegister::DuplicateCheck::NewCheque);
    EXPECT_TRUE(prompt.shown().isEmpty());

    // Unanswered, the question takes its default: No.
    EXPECT_EQ(reg.checkDuplicate(cheque("850001")), ChequeRegister::DuplicateCheck::Stop);
    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &asked = prompt.shown()[0].message;
    EXPECT_EQ(asked.caption, QString::fromUtf8("Atenção"));
    // The lines of this question are separated by bare carriage returns.
    EXPECT_EQ(asked.text, QString::fromUtf8("O Cheque Nº 850001\rBanco: 001 - Agência: 0123-4 - "
                                            "Conta: 1234-5\r\rJá Consta na Lista de Cheques "
                                            "Impresso, Deseja Continuar?"));
    EXPECT_EQ(asked.buttons, Yes | No);
    EXPECT_EQ(asked.defaultButton, No);
}

// The question changes nothing: the deleted row comes back to life only when the reprint is
// recorded, after it reached the printer; whatever CHEQUE_SALVA says, no second row is added.
TEST_F(ChequeRegisterTest, AConfirmedReprintRevivesItsDeletedRowOnlyWhenRecorded)
{
    exec("UPDATE CADCLI SET CHEQUE_SALVA = 'N'");
    ChequeRegister reg = makeRegister();
    const int before = rowCount();

    // Answering No stops the print. Answering Yes only reports Reprint, and number 3 stays deleted
    // until the print is recorded.
    prompt.answer(No);
    EXPECT_EQ(reg.checkDuplicate(cheque("850010")), ChequeRegister::DuplicateCheck::Stop);
    prompt.answer(Yes);
    EXPECT_EQ(reg.checkDuplicate(cheque("850010")), ChequeRegister::DuplicateCheck::Reprint);
    EXPECT_EQ(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3").toString(), "S");

    prompt.clear();
    // With CHEQUE_SALVA off, the recording still revives number 3, but it reports nothing recorded
    // and shows no message.
    EXPECT_FALSE(reg.RecordPrintedCheque(cheque("850010"), "SLIP", false).recorded);
    EXPECT_TRUE(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3").isNull());
    EXPECT_EQ(rowCount(), before);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// Only the deleted rows of a reprinted cheque are written: a live one keeps its version, so
// that reprinting a run of live cheques writes nothing to the register.
TEST_F(ChequeRegisterTest, AReprintRevivesTheDeletedRowsAndLeavesTheLiveOnes)
{
    exec("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA) "
         "VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', '1234-5', '850010', 2500.00, 1)");
    // RDB$RECORD_VERSION is Firebird's version of a row, so an unchanged value proves the live row
    // was never updated.
    const QString liveVersion = QStringLiteral("SELECT RDB$RECORD_VERSION FROM CHEQUE_CONTROLE "
                                               "WHERE CHEQUE = '850010' AND NUMERO <> 3");
    const QVariant before = scalar(liveVersion);
    makeRegister().RecordPrintedCheque(cheque("850010"), "SLIP", false);
    EXPECT_TRUE(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3").isNull());
    EXPECT_EQ(scalar(liveVersion), before);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = '850010'").toInt(), 2);
}

// A database that refuses to revive the rows (here a trigger of the suite's) is told, naming
// the cheque printed again; the row stays as it was.
TEST_F(ChequeRegisterTest, AReviveTheDatabaseRefusesIsTold)
{
    refuseRevivingCheque("850010");
    makeRegister().RecordPrintedCheque(cheque("850010"), "SLIP", false);
    EXPECT_EQ(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3").toString(), "S");
    ASSERT_EQ(prompt.shown().size(), 1);
    const QString told = prompt.shown()[0].message.text;
    EXPECT_TRUE(told.startsWith(QString::fromUtf8("Ocorreram problemas:\r\nO cheque Nº 850010 (Banco 001, Agência 0123-4, "
                                                  "Conta 1234-5) FOI IMPRESSO de novo, mas o banco de dados recusou "
                                                  "reativá-lo")))
        << told.toStdString();
    // The database's own refusal text is carried into the message.
    EXPECT_TRUE(told.contains(QStringLiteral("REATIVACAO RECUSADA"))) << told.toStdString();
}

TEST_F(ChequeRegisterTest, DuplicateCheckIgnoresCaseAndUsesTheSourceNumber)
{
    ChequeData stored = cheque("ab-77");
    stored.account = "abc-1";
    ASSERT_TRUE(makeRegister().RecordPrintedCheque(stored, "SLIP", true).recorded);

    ChequeData typed = cheque("AB-77");
    typed.account = "ABC-1";
    typed.sourceKind = SourceKind::RevenueRefund; // edChequeR empty: edCheque counts
    prompt.answer(Yes);
    // The look-up ignores case, so AB-77 on ABC-1 finds the stored ab-77 on abc-1.
    EXPECT_EQ(makeRegister().checkDuplicate(typed), ChequeRegister::DuplicateCheck::Reprint);

    // Once the revenue cheque number is filled in, that number is the one looked up, so AB-78
    // counts as new.
    typed.revenueChequeNumber = "AB-78";
    EXPECT_EQ(makeRegister().checkDuplicate(typed), ChequeRegister::DuplicateCheck::NewCheque);
}

TEST_F(ChequeRegisterTest, DuplicateValuesAreParameters)
{
    // The quotes in the number and the bank code reach the query only as values, so the look-up
    // matches just a cheque with that literal text, and none exists.
    ChequeData hostile = cheque("1' OR '1'='1");
    hostile.bankCode = "001'--";
    EXPECT_EQ(makeRegister().checkDuplicate(hostile), ChequeRegister::DuplicateCheck::NewCheque);
    // Values longer than their columns are looked for as they were stored: cut.
    ChequeData longAccount = cheque("850001");
    // Padded with X to 40 characters, the account no longer equals 1234-5 even after being cut to
    // its column, so no duplicate is found.
    longAccount.account = QStringLiteral("1234-5").leftJustified(40, u'X');
    EXPECT_EQ(makeRegister().checkDuplicate(longAccount), ChequeRegister::DuplicateCheck::NewCheque);
}

// 850001 was in the register before the run, but the clerk was asked about the register's
// rows before printing: a row found at recording was recorded since, by another station. It
// is named, not recorded twice, and the run does not end in success.
TEST_F(ChequeRegisterTest, GroupedPaymentTellsAChequeRecordedSinceTheQuestion)
{
    ChequeData screen = cheque();
    screen.sourceKind = SourceKind::PaymentOrder;
    screen.paymentOrder = "51";
    // The first row is 850001, already in the register. The second is on another bank, has an
    // accented payee and no full account, and carries its own order, 53.
    const QueueCheque rows[] = {
        {"850001", QDate(2024, 3, 15), "PECAS AGUIA LTDA", Money::parse("1.000,00"), "001",
         "0123-4", "1234-5", "0001234-5", "51", "100"},
        {"000321", QDate(2024, 3, 15), QString::fromUtf8("Peças Águia"), Money::parse("400,00"),
         "237", "4567", "9876-0", "", "53", "100"},
    };
    QList<RegisterEntry> entries;
    for (const QueueCheque &row : rows)
        entries << RegisterEntry::forQueueRow(screen, row);

    const int before = rowCount();
    // The return value counts only the rows written now, one of the two printed.
    EXPECT_EQ(makeRegister().RecordPrintedCheque(entries), 1);
    EXPECT_EQ(rowCount(), before + 1);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(prompt.texts()[0],
              QString::fromUtf8("Cheques impressos: 2. Gravados agora na lista de cheques impressos: 1.\r\n"
                                "Já gravados por outra estação, não gravados de novo: Nº 850001 (Banco 001, "
                                "Agência 0123-4, Conta 1234-5)."));

    fb::Transaction t = db->begin();
    fb::Statement row(t, "SELECT * FROM CHEQUE_CONTROLE WHERE CHEQUE = '000321' AND BANCO = '237'");
    row.execute();
    ASSERT_TRUE(row.next());
    // A queue row loses its accents in both payee columns, whereas the single-cheque path keeps
    // the typed text in FAVORECIDOORIG.
    EXPECT_EQ(row.value("FAVORECIDO").toString(), "PECAS AGUIA");
    EXPECT_EQ(row.value("FAVORECIDOORIG").toString(), "PECAS AGUIA");
    // The printer, city, date and history come from the queue entry, not from the screen's cheque.
    EXPECT_EQ(row.value("IMPRESSORA").toString(), "MATRICIAL");
    EXPECT_EQ(row.value("CIDADE").toString(), "SAO TESTE");
    EXPECT_EQ(row.value("DATA").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(row.value("HISTORICO").toString(), groupedPaymentHistory);
    EXPECT_EQ(row.value("REFERENCIA").toString(), "REF. CHEQUE: 000321");
    EXPECT_EQ(row.value("REF_TIPO").toString(), "O");
    EXPECT_EQ(row.value("REF_CHAVE1").toString(), "53"); // its own order, not the screen's
    EXPECT_EQ(row.value("EXTENSO_LINHA1").toString(), "QUATROCENTOS REAIS");
    EXPECT_DOUBLE_EQ(row.value("VALOR").toDouble(), 400.0);
}

TEST_F(ChequeRegisterTest, GroupedPaymentRecordsNothingWhenSwitchedOff)
{
    exec("UPDATE CADCLI SET CHEQUE_SALVA = 'N'");
    ChequeData screen = cheque();
    const QueueCheque row{"777777", QDate(2024, 3, 15), "X", Money::parse("1,00"), "001", "1", "2", ""};
    // With the setting off, a grouped run returns 0 and shows nothing.
    EXPECT_EQ(makeRegister().RecordPrintedCheque({RegisterEntry::forQueueRow(screen, row)}), 0);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// A grouped run of new cheques on account 5555-5, numbered from 700001.
QList<RegisterEntry> groupOfNewCheques(const ChequeData &screen, int count)
{
    QList<RegisterEntry> entries;
    for (int i = 1; i <= count; ++i) {
        // Every row is for 10,00 on bank 001, agency 0123-4 and account 5555-5, numbered 700001 to
        // 700000 plus count.
        const QueueCheque row{QString::number(700000 + i), QDate(2024, 3, 15), "FORNECEDOR", Money::parse("10,00"),
                              "001", "0123-4", "5555-5", ""};
        entries << RegisterEntry::forQueueRow(screen, row);
    }
    return entries;
}

TEST_F(ChequeRegisterTest, GroupedRunRefusedRowsLoseNoOtherAndAreNamed)
{
    // The generator hands out 1, 2 and 3 again: the first three rows collide with the
    // fixture's rows and are refused; the rest of the run is recorded in the same transaction.
    exec("ALTER SEQUENCE GEN_CHEQUES RESTART WITH 0");
    const QList<RegisterEntry> entries = groupOfNewCheques(cheque(), 6);
    // Of six rows, the first three draw numbers 1 to 3 and are refused, while the other three are
    // still written in the same run.
    EXPECT_EQ(makeRegister().RecordPrintedCheque(entries), 3);
    EXPECT_EQ(scalar("SELECT LIST(CHEQUE, ',') FROM (SELECT CHEQUE FROM CHEQUE_CONTROLE WHERE CONTA = '5555-5' "
                     "ORDER BY CHEQUE)").toString(),
              "700004,700005,700006");
    // The claims of the refused rows were undone with them.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE_CHAVE WHERE CONTA = '5555-5'").toInt(), 3);
    ASSERT_EQ(prompt.shown().size(), 1);
    const QString told = prompt.shown()[0].message.text;
    // A run with any refused row never claims success.
    EXPECT_FALSE(told.contains("sucesso")) << told.toStdString();
    EXPECT_TRUE(told.contains("Gravados agora na lista de cheques impressos: 3.")) << told.toStdString();
    // Each refused cheque is listed by number with its bank, agency and account.
    EXPECT_TRUE(told.contains(QString::fromUtf8("NÃO gravados: Nº 700001 (Banco 001, Agência 0123-4, Conta 5555-5), "
                                                "Nº 700002")))
        << told.toStdString();
}

// The reprints of a grouped run are made live again in the run's own transaction: one the
// database refuses is named among the run's failures and loses neither the other reprints nor
// the new rows.
TEST_F(ChequeRegisterTest, GroupedReprintsAreRevivedInTheRunsTransaction)
{
    // The deleted 700009 gives the run one reprint that can be revived, while the suite's trigger
    // refuses reviving 850010.
    exec("INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, EMPRESA, EXCLUIDO) "
         "VALUES (GEN_ID(GEN_CHEQUES, 1), '001', '0123-4', '5555-5', '700009', 10.00, 1, 'S')");
    refuseRevivingCheque("850010");
    ChequeData screen = cheque();
    const auto reprint = [&screen](const char *number, const char *account) {
        return RegisterEntry::forQueueRow(screen, {number, QDate(2024, 3, 15), "FORNECEDOR", Money::parse("10,00"),
                                                   "001", "0123-4", account, ""});
    };
    // Two new cheques plus two reprints make four printed, but only the two new rows count as
    // recorded.
    EXPECT_EQ(makeRegister().RecordPrintedCheque(groupOfNewCheques(screen, 2), {},
                                                 {reprint("700009", "5555-5"), reprint("850010", "1234-5")}),
              2);
    EXPECT_TRUE(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE CHEQUE = '700009'").isNull());
    EXPECT_EQ(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 3").toString(), "S");
    // Both new rows survive the refused revive.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CONTA = '5555-5' AND CHEQUE < '700009'").toInt(), 2);
    ASSERT_EQ(prompt.shown().size(), 1);
    const QString told = prompt.shown()[0].message.text;
    EXPECT_FALSE(told.contains("sucesso")) << told.toStdString();
    EXPECT_TRUE(told.startsWith("Cheques impressos: 4. Gravados agora na lista de cheques impressos: 2.")) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("Reimpressos, mas o banco de dados recusou reativá-los na lista (")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QString::fromUtf8("): Nº 850010 (Banco 001, Agência 0123-4, Conta 1234-5).")))
        << told.toStdString();
}

TEST_F(ChequeRegisterTest, RecordsOnADatabaseWithoutTheKeyTableOfTheUpgrade)
{
    // A suite database the module's upgrade has not reached: recording goes on without the
    // key table, the look-up alone keeping a cheque from being recorded twice.
    exec("DROP TABLE CHEQUE_CONTROLE_CHAVE");
    ChequeRegister reg = makeRegister();
    EXPECT_TRUE(reg.RecordPrintedCheque(cheque(), "SLIP", true).recorded) << prompt.texts().join('|').toStdString();
    // The second run of three repeats 700001 and 700002, and the look-up alone lets only 700003
    // through.
    EXPECT_EQ(reg.RecordPrintedCheque(groupOfNewCheques(cheque(), 2)), 2);
    EXPECT_EQ(reg.RecordPrintedCheque(groupOfNewCheques(cheque(), 3)), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CONTA = '5555-5'").toInt(), 3);
    EXPECT_FALSE(prompt.texts().join('|').contains("Ocorreram problemas")) << prompt.texts().join('|').toStdString();
}

TEST_F(ChequeRegisterTest, TwoConnectionsRecordingAtOnceGetDistinctNumbers)
{
    constexpr int perConnection = 15;
    // Each thread opens its own attachment, prompt and clock, so the two registers share only the
    // database.
    auto recordMany = [this](int first) {
        fb::Attachment own = fb::Attachment::connect(TestDatabase::params(path));
        ScriptedPrompt quiet;
        FixedClock fixed;
        ChequeRegister reg(own, quiet, fixed, environment, 1);
        for (int i = 0; i < perConnection; ++i)
            reg.RecordPrintedCheque(cheque(QString::number(first + i)), "SLIP", true);
    };
    const int before = rowCount();
    // The two threads use separate number ranges, so no duplicate check intervenes and only the
    // allocation of NUMERO competes.
    std::thread a(recordMany, 500000), b(recordMany, 600000);
    a.join();
    b.join();

    EXPECT_EQ(rowCount(), before + 2 * perConnection);
    // A distinct count equal to the row count shows that no register number was handed out twice.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT NUMERO) FROM CHEQUE_CONTROLE").toInt(),
              before + 2 * perConnection);
}

TEST_F(ChequeRegisterTest, FullAccountComesFromTheAccountRegister)
{
    EXPECT_EQ(ChequeRegister::fullAccountOf(*db, "1234-5"), "0001234-5");
    // Both blank input and an account missing from the account register give an empty string.
    EXPECT_EQ(ChequeRegister::fullAccountOf(*db, "   "), "");
    EXPECT_EQ(ChequeRegister::fullAccountOf(*db, "0000-0"), "");
}

} // namespace
