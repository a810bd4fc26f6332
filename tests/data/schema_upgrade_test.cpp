#include "QStringPrinter.h"

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"
#include "DatabaseError.h"
#include "firebird/Statement.h"
#include "ledger/ChequeEventLog.h"
#include "module/TDM.h"
#include "register/ChequeRegister.h"
#include "schema/SchemaCheck.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace kivo;
using kivo::test::FixedClock;
using kivo::test::ScriptedPrompt;
using kivo::test::TempInstallation;
using kivo::test::TestDatabase;

const QString sourceDir = QStringLiteral(KIVO_SOURCE_DIR);

// The suite's users as its installer leaves them: ESTACAO1 granted the register directly,
// ESTACAO2 through the role TESOURARIA; LEITOR may only read it. A report template is there
// already, numbered 7.
const char *const suiteUsers = R"(
CREATE ROLE TESOURARIA;
GRANT SELECT, INSERT, UPDATE ON CHEQUE_CONTROLE TO USER ESTACAO1;
GRANT SELECT ON CADCLI TO USER ESTACAO1;
GRANT USAGE ON SEQUENCE GEN_CHEQUES TO USER ESTACAO1;
GRANT SELECT, INSERT, UPDATE ON CHEQUE_CONTROLE TO ROLE TESOURARIA;
GRANT SELECT ON CADCLI TO ROLE TESOURARIA;
GRANT USAGE ON SEQUENCE GEN_CHEQUES TO ROLE TESOURARIA;
GRANT TESOURARIA TO USER ESTACAO2;
GRANT SELECT ON CHEQUE_CONTROLE TO USER LEITOR;
INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, FORMULARIO, COMPONENTE)
    VALUES (0, 7, 'Lista de cheques', 1, 'TfrmChequeRel', 'ppLista');
COMMIT;
)";

// Runs a command; its status, with what it wrote when it failed.
struct CommandRun {
    int status = -1;
    QString output;
};
CommandRun run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

CommandRun isql(const QString &database, const QByteArray &sql, const QString &user = QLatin1String(TestDatabase::User))
{
    return run(QStringLiteral("isql-fb"), {"-q", "-b", "-ch", "UTF8", "-user", user, "-password",
                                           QLatin1String(TestDatabase::Password), database},
               sql);
}

CommandRun upgrade(const QString &database, const QString &user)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_USER"), user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), QLatin1String(TestDatabase::Password));
    return run(QStringLiteral("bash"), {sourceDir + QStringLiteral("/scripts/upgrade-database.sh"), database}, {},
               environment);
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a database holds that an upgrade could change: its objects, privileges,
// sequence values and every row of every table, as text.
QStringList snapshot(fb::Attachment &db)
{
    fb::Transaction t = db.begin(fb::TransactionOptions::readOnlyCommitted());
    QStringList lines;
    const auto add = [&](const QString &sql) {
        for (const QVariantList &row : fb::queryRows(t, sql)) {
            QStringList values;
            for (const QVariant &value : row)
                values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
            lines << values.join(u'|');
        }
    };
    add("SELECT RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_SOURCE, RDB$NULL_FLAG FROM RDB$RELATION_FIELDS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 2");
    add("SELECT RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$UNIQUE_FLAG, RDB$EXPRESSION_SOURCE FROM RDB$INDICES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
    add("SELECT RDB$INDEX_NAME, RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS ORDER BY 1, 2");
    add("SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "ORDER BY 1");
    add("SELECT RDB$USER, RDB$USER_TYPE, RDB$PRIVILEGE, RDB$RELATION_NAME, RDB$GRANT_OPTION "
        "FROM RDB$USER_PRIVILEGES ORDER BY 1, 2, 3, 4");
    for (const QVariantList &sequence : fb::queryRows(t, "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                                         "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"))
        add(QStringLiteral("SELECT '%1', GEN_ID(%1, 0) FROM RDB$DATABASE").arg(sequence[0].toString()));
    for (const QVariantList &table : fb::queryRows(t, "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")) {
        lines << QStringLiteral("table ") + table[0].toString();
        add(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table[0].toString()));
    }
    t.commit();
    return lines;
}

// The tables of the suite's own rows: all but those the upgrade adds.
QStringList suiteRowsOf(const QStringList &snapshotLines)
{
    QStringList rows;
    bool suiteTable = false;
    for (const QString &line : snapshotLines) {
        if (line.startsWith(QLatin1String("table ")))
            suiteTable = !QStringList{"table CHEQUE_ATUALIZACAO", "table CHEQUE_CONTROLE_CHAVE", "table CHEQUE_TALAO",
                                      "table CHEQUE_INUTILIZADO", "table CHEQUE_EVENTO"}
                              .contains(line);
        if (suiteTable)
            rows << line;
    }
    return rows;
}

ChequeData chequeNumbered(const QString &number)
{
    ChequeData data;
    data.sourceKind = SourceKind::PaymentOrder;
    data.bankCode = "001";
    data.agency = "0123-4";
    data.account = "1234-5";
    data.chequeNumber = number;
    data.orderChequeNumber = number;
    data.paymentOrder = "51";
    data.amountText = "150,00";
    data.payee = "FORNECEDOR";
    data.city = "SAO TESTE";
    data.dateText = "15/03/2024";
    return data;
}

// A database built the way the suite builds it: the suite's tables and the module's tables as
// its installer creates them, with rows and users, and nothing of the module's upgrade.
class SchemaUpgrade : public testing::Test {
protected:
    void SetUp() override
    {
        path = installation.databasePath();
        QFile::remove(path);
        const QByteArray create = QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3' PAGE_SIZE 8192 "
                                                 "DEFAULT CHARACTER SET WIN1252;\n")
                                      .arg(path, QLatin1String(TestDatabase::User), QLatin1String(TestDatabase::Password))
                                      .toUtf8();
        const CommandRun created = run(QStringLiteral("isql-fb"), {"-q", "-b"}, create);
        ASSERT_EQ(created.status, 0) << created.output.toStdString();
        for (const QByteArray &sql : {fileText(sourceDir + "/src/data/schema/suite.sql"),
                                      fileText(sourceDir + "/tests/support/fixture.sql"), QByteArray(suiteUsers)}) {
            const CommandRun loaded = isql(path, sql);
            ASSERT_EQ(loaded.status, 0) << loaded.output.toStdString();
        }
    }

    fb::Attachment connectAs(const QString &user, const QString &role = {})
    {
        fb::ConnectionParams params = TestDatabase::params(path);
        params.user = user;
        params.role = role;
        return fb::Attachment::connect(params);
    }

    // The program started by a station whose KIVO.INI names the user: what it told at start.
    QStringList startAs(const QString &user)
    {
        installation.setKivoValue(QStringLiteral("Usuario_Base_Dados"), user);
        ScriptedPrompt startPrompt;
        TDM dm(startPrompt, installation.environment());
        dm.Conexao();
        return startPrompt.texts();
    }

    // What a station of the user does with the ledger: a book, a void, an event, and a leaf
    // taken and given back. Empty when every statement ran, else the first refusal.
    QString keepLedger(fb::Attachment &db, int leaf)
    {
        fb::Transaction t = db.begin();
        try {
            const int book = fb::queryValue(t, "INSERT INTO CHEQUE_TALAO (BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA) "
                                               "VALUES ('001', '0123-4', '1234-5', ?, ?) RETURNING ID",
                                            {leaf, leaf + 19})
                                 .toInt();
            fb::execute(t, "UPDATE CHEQUE_TALAO SET OBS = 'recebido' WHERE ID = ?", {book});
            fb::execute(t, "INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO) "
                           "VALUES ('001', '0123-4', '1234-5', ?, 'E')",
                        {QString::number(leaf)});
            test::TestEnvironment station;
            ChequeEventLog log(t, station);
            log.record(ChequeEventLog::Event::Voided, LeafKey::of("001", "0123-4", "1234-5", leaf), std::nullopt);
            fb::execute(t, "INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) "
                           "VALUES (?, '001', '0123-4', '1234-5')",
                        {QString::number(leaf + 1)});
            fb::execute(t, "DELETE FROM CHEQUE_CONTROLE_CHAVE WHERE CHEQUE = ?", {QString::number(leaf + 1)});
            fb::execute(t, "DELETE FROM CHEQUE_TALAO WHERE ID = ?", {book});
            t.commit();
            return {};
        } catch (const DatabaseError &error) {
            return error.message();
        }
    }

    bool record(fb::Attachment &db, const QString &number)
    {
        ChequeRegister chequeRegister(db, prompt, clock, environment, 1);
        return chequeRegister.RecordPrintedCheque(chequeNumbered(number), "MATRICIAL", true).recorded;
    }

    TempInstallation installation;
    QString path;
    ScriptedPrompt prompt;
    FixedClock clock{QDateTime(QDate(2024, 4, 2), QTime(9, 0))};
    test::TestEnvironment environment;
};

TEST_F(SchemaUpgrade, BeforeTheUpgradeTheStationIsToldWhatToRunAndWhoRunsItAndStillRecords)
{
    fb::Attachment station = connectAs("ESTACAO1");
    const SchemaCheck check = SchemaCheck::read(station);
    EXPECT_EQ(check.appliedStep, 0);
    EXPECT_FALSE(check.mayChangeSchema);
    fb::Attachment owner = connectAs("KRVKIVO8");
    EXPECT_TRUE(SchemaCheck::read(owner).mayChangeSchema);

    const QStringList told = startAs("ESTACAO1");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], check.outdatedMessage(path));
    EXPECT_TRUE(told[0].contains(QString::fromUtf8("O seu usuário (ESTACAO1) não pode alterar a base de dados")));
    EXPECT_TRUE(told[0].contains(QString::fromUtf8("como dono da base de dados (KRVKIVO8) ou SYSDBA")));
    // A program run from the build names the sources' script, which the administrator can run as it stands.
    EXPECT_TRUE(told[0].contains(sourceDir + QStringLiteral("/scripts/upgrade-database.sh ") + path)) << told[0].toStdString();

    // Recording never fails for what the upgrade adds.
    EXPECT_TRUE(record(station, "960001")) << prompt.texts().join(u'|').toStdString();

    // Nor do the events of the ledger: nothing is written, and the event's transaction goes on.
    {
        fb::Transaction t = station.begin();
        test::TestEnvironment environment;
        ChequeEventLog log(t, environment);
        EXPECT_FALSE(log.isAvailable());
        log.record(ChequeEventLog::Event::Printed, 1);
        log.record(ChequeEventLog::Event::Voided, LeafKey::of("001", "0123-4", "1234-5", 1), std::nullopt);
        t.commit();
    }

    // A user who may not change the schema cannot upgrade it either: the command fails before
    // it runs a step, saying who runs it, without the steps' text. (The embedded engine lets
    // one process at a time open the file.)
    station.close();
    owner.close();
    const CommandRun refused = upgrade(path, "ESTACAO1");
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(refused.output.contains(QString::fromUtf8("dono da base de dados (KRVKIVO8) ou SYSDBA")))
        << refused.output.toStdString();
    EXPECT_FALSE(refused.output.contains(QStringLiteral("CREATE"))) << refused.output.toStdString();
    EXPECT_LT(refused.output.count(u'\n'), 4) << refused.output.toStdString();
    fb::Attachment again = connectAs("ESTACAO1");
    EXPECT_EQ(SchemaCheck::read(again).appliedStep, 0);
}

TEST_F(SchemaUpgrade, TheUpgradeChangesNoRowTwiceChangesNothingAndTheStationsRecord)
{
    std::optional<fb::Attachment> owner(connectAs("KRVKIVO8"));
    const QStringList before = snapshot(*owner);
    owner.reset();

    const CommandRun first = upgrade(path, "KRVKIVO8");
    ASSERT_EQ(first.status, 0) << first.output.toStdString();
    EXPECT_TRUE(first.output.contains(QStringLiteral("Passos registrados"))) << first.output.toStdString();
    owner.emplace(connectAs("KRVKIVO8"));
    const QStringList once = snapshot(*owner);
    EXPECT_EQ(suiteRowsOf(once), suiteRowsOf(before));
    EXPECT_NE(once, before);
    owner.reset();

    const CommandRun second = upgrade(path, "KRVKIVO8");
    ASSERT_EQ(second.status, 0) << second.output.toStdString();
    owner.emplace(connectAs("KRVKIVO8"));
    EXPECT_EQ(snapshot(*owner), once);

    // Started again: up to date, nothing told.
    EXPECT_EQ(SchemaCheck::read(*owner).appliedStep, SchemaCheck::LatestStep);
    EXPECT_EQ(startAs("ESTACAO1"), QStringList());

    // Both suite users record through the key table, granted directly and through the role.
    fb::Attachment direct = connectAs("ESTACAO1");
    fb::Attachment throughRole = connectAs("ESTACAO2", "TESOURARIA");
    EXPECT_TRUE(record(direct, "960002")) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(record(throughRole, "960003")) << prompt.texts().join(u'|').toStdString();
    EXPECT_FALSE(record(throughRole, "960002"));
    // Both keep the ledger; a user who may only read the register may not.
    EXPECT_EQ(keepLedger(direct, 970001), QString());
    EXPECT_EQ(keepLedger(throughRole, 970101), QString());
    fb::Attachment reader = connectAs("LEITOR");
    EXPECT_NE(keepLedger(reader, 970201), QString());
    fb::Transaction t = owner->begin();
    EXPECT_EQ(fb::queryValue(t, "SELECT COUNT(*) FROM CHEQUE_CONTROLE_CHAVE WHERE CHEQUE STARTING '96'").toInt(), 2);
    EXPECT_EQ(fb::queryValue(t, "SELECT LIST(CHEQUE || ':' || USUARIO, ',') FROM (SELECT CHEQUE, USUARIO "
                                "FROM CHEQUE_INUTILIZADO ORDER BY CHEQUE)"),
              QStringLiteral("970001:ESTACAO1,970101:ESTACAO2"));
    // Each recording and each void wrote its event as the user who made it.
    EXPECT_EQ(fb::queryValue(t, "SELECT LIST(CHEQUE || ':' || USUARIO_BANCO, ',') FROM (SELECT CHEQUE, USUARIO_BANCO "
                                "FROM CHEQUE_EVENTO ORDER BY ID)"),
              QStringLiteral("960002:ESTACAO1,960003:ESTACAO2,970001:ESTACAO1,970101:ESTACAO2"));
    // A new report template is numbered after the one the suite had.
    EXPECT_EQ(fb::queryValue(t, "INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO) VALUES (0, 0, 'Novo', 1) "
                                "RETURNING CODIGO")
                  .toInt(),
              8);
    t.rollback();
}

} // namespace
