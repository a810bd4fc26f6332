/*
 * Fixture for tests that work on a private copy of the test database: SetUp copies the database
 * into a temporary folder and connects to it, so no test sees another's rows. The helpers scalar
 * and exec each run one statement in a transaction of their own and commit it, so later statements
 * and other connections see the change. cheque builds one fully filled ChequeData, and
 * makeRegister ties a ChequeRegister to the connection, the scripted prompt, the fixed clock and
 * the environment.
 */
#pragma once

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"
#include "firebird/Statement.h"
#include "register/ChequeRegister.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo::test {

// The fixture's register: 850001 (live) and 850010 (deleted) on bank 001, agency 0123-4,
// account 1234-5; GEN_CHEQUES gives 4 next.
class ChequeRegisterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary folder could not be created, the ASSERT ends SetUp before the database
        // is copied, so the test does not run against a missing path.
        ASSERT_TRUE(folder.isValid());
        path = TestDatabase::createCopy(folder.path());
        db = fb::Attachment::connect(TestDatabase::params(path));
    }

    // Only the number varies between calls; payee holds the upper-case text and originalPayee the
    // typed one. commitmentParcel is left empty, so a commitment reference is expected to end in
    // "102/".
    ChequeData cheque(const QString &number = QStringLiteral("900001")) const
    {
        ChequeData data;
        data.sourceKind = SourceKind::Commitment;
        data.bankCode = "001";
        data.agency = "0123-4";
        data.account = "1234-5";
        data.fullAccount = "0001234-5";
        data.chequeNumber = number;
        data.amountText = "1.234,56";
        data.payee = QString::fromUtf8("JOSÉ DA CONCEIÇÃO");
        data.originalPayee = QString::fromUtf8("José da Conceição");
        data.city = QString::fromUtf8("são teste");
        data.dateText = "15/03/2024";
        data.history = "CHEQUE DESTINADO: PAGAMENTO\nSEGUNDA LINHA";
        data.commitmentNumber = "102";
        data.commitmentParcel = "";
        data.functionalProgramme = "04.122";
        data.economicCategory = "3.3.90";
        data.localCode = "020100";
        return data;
    }

    // Each call begins and commits its own transaction, so a value read here reflects every
    // earlier exec of the test.
    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        fb::Transaction t = db->begin();
        QVariant v = fb::queryValue(t, sql, params);
        t.commit();
        return v;
    }
    void exec(const QString &sql, const QVariantList &params = {})
    {
        fb::Transaction t = db->begin();
        fb::execute(t, sql, params);
        t.commit();
    }
    // Counts every row of CHEQUE_CONTROLE, live and deleted alike.
    int rowCount() { return scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE").toInt(); }

    ChequeRegister makeRegister() { return ChequeRegister(*db, prompt, clock, environment, 1); }

    // A trigger of the database that refuses to make the cheque's rows live again.
    void refuseRevivingCheque(const char *cheque)
    {
        // The exception and trigger names are fixed, so this may run only once per database copy;
        // a second call would try to create objects that already exist.
        exec("CREATE EXCEPTION E_REATIVACAO 'REATIVACAO RECUSADA'");
        // The trigger fires before any update of CHEQUE_CONTROLE and raises E_REATIVACAO when the
        // new row is for the given cheque and its EXCLUIDO is null.
        exec(QStringLiteral("CREATE TRIGGER T_REATIVACAO FOR CHEQUE_CONTROLE BEFORE UPDATE AS BEGIN "
                            "IF (NEW.CHEQUE = '%1' AND NEW.EXCLUIDO IS NULL) THEN EXCEPTION E_REATIVACAO; END")
                 .arg(QLatin1String(cheque)));
    }

    // Members are destroyed in reverse order, so the connection in db goes before folder removes
    // the copied database.
    QTemporaryDir folder;
    QString path;
    // Left empty until SetUp connects, because the connection needs the path of a copy that exists
    // only at that point.
    std::optional<fb::Attachment> db;
    ScriptedPrompt prompt;
    // A fixed clock, so the dates and times that the register writes can be compared exactly.
    FixedClock clock{QDateTime(QDate(2024, 4, 2), QTime(9, 0))};
    TestEnvironment environment; // "ana.souza" on "TESOURARIA-01"
};

} // namespace kivo::test
