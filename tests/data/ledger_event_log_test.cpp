/*
 * Tests how register cheque numbers become ledger leaves and how cheque events are written to
 * CHEQUE_EVENTO. LeafNumber treats a cheque as a leaf only when it is all digits, above zero and
 * within int range. LeafKey trims and uppercases bank, agency, account and cheque, reducing an
 * all-digit cheque to its leaf text. ChequeEventLog writes one row per event through the caller's
 * transaction, stamped with the user and station taken from the TestEnvironment.
 */
#include "DatabaseFixture.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "ledger/ChequeEventLog.h"
#include "ledger/LeafNumber.h"

#include <gtest/gtest.h>

namespace {

using namespace kivo;
using kivo::test::DatabaseFixture;
using kivo::test::TestEnvironment;

// Surrounding spaces are trimmed and leading zeros dropped. Zero, values above 2147483647, signs,
// letters, inner spaces, punctuation and full-width digits give no leaf.
TEST(LeafNumber, ARegisterChequeIsALeafOnlyWhenItIsAllDigits)
{
    struct Case {
        const char *cheque;
        std::optional<int> leaf;
    };
    const Case cases[] = {
        {"123", 123},       {"000123", 123},     {"  850001 ", 850001}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"0", {}},           {"000", {}},           {"", {}},
        {"   ", {}},        {"12A", {}},         {"-12", {}},           {"1.234", {}},
        {"12 3", {}},       {"１２", {}},
    };
    for (const Case &c : cases) {
        const QString cheque = QString::fromUtf8(c.cheque);
        EXPECT_EQ(LeafNumber::of(cheque), c.leaf) << c.cheque;
        if (c.leaf) {
            // isLeaf compares with the exact number, so leaf + 1 must not match.
            EXPECT_TRUE(LeafNumber::isLeaf(cheque, *c.leaf)) << c.cheque;
            EXPECT_FALSE(LeafNumber::isLeaf(cheque, *c.leaf + 1)) << c.cheque;
        }
    }
    EXPECT_EQ(LeafNumber::text(123), QStringLiteral("123"));
    // Each part is trimmed and uppercased, and an int cheque becomes its text.
    EXPECT_EQ(LeafKey::of(" 001", "0123-x ", " 1234-5x", 7),
              (LeafKey{"001", "0123-X", "1234-5X", "7"}));
    // The agency is cut to 30 characters.
    EXPECT_EQ(LeafKey::of(QString(), QString(40, u'a'), "c", "d").agency, QString(30, u'A'));
    // One row per leaf whatever its printed form; other numbers as the key rows keep them.
    EXPECT_EQ(LeafKey::of("001", "1", "2", " 000123").cheque, QStringLiteral("123"));
    EXPECT_EQ(LeafKey::of("001", "1", "2", " ab-12 ").cheque, QStringLiteral("AB-12"));
}

// A row as text, NULL as "<null>", for comparing whole rows.
QString rowText(const QVariantList &row)
{
    QStringList values;
    for (const QVariant &value : row)
        values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
    return values.join(u'|');
}

// Holds the TestEnvironment from which the log reads the user and station it records.
class ChequeEventLogTest : public DatabaseFixture {
protected:
    TestEnvironment station;
};

TEST_F(ChequeEventLogTest, AnEventIsWrittenWithWhoAndWhereAndStandsOrFallsWithItsTransaction)
{
    station.setStation("maria.lima", "TESOURARIA-02");
    {
        fb::Transaction t = db->begin();
        ChequeEventLog log(t, station);
        ASSERT_TRUE(log.isAvailable());
        // The fixture's register row 1 (cheque '850001' of bank 001, account '1234-5').
        log.record(ChequeEventLog::Event::Reprinted, 1);
        // With only a LeafKey, NUMERO stays NULL; the description of over 300 characters is stored
        // cut to 200, as CHAR_LENGTH shows.
        log.record(ChequeEventLog::Event::Voided, LeafKey::of("001", "0123-4", "1234-5", 850099), std::nullopt,
                   QString::fromUtf8("Folha rasgada ao destacar o talão: ") + QString(300, u'x'));
        t.commit();
    }
    {
        fb::Transaction t = db->begin();
        // The event shares the rolled-back transaction and is lost with it, which leaves two rows.
        ChequeEventLog(t, station).record(ChequeEventLog::Event::Deleted, 2);
        t.rollback();
    }
    fb::Transaction t = db->begin(fb::TransactionOptions::readOnlyCommitted());
    const auto rows = fb::queryRows(t, "SELECT NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, EVENTO, CHAR_LENGTH(DESCRICAO), "
                                       "USUARIO_BANCO, USUARIO_SISTEMA, ESTACAO, EM IS NOT NULL, ID > 0 "
                                       "FROM CHEQUE_EVENTO ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rowText(rows[0]), "1|001|0123-4|1234-5|850001|REIMPRESSO|<null>|KRVKIVO8|maria.lima|TESOURARIA-02|true|true");
    EXPECT_EQ(rowText(rows[1]),
              "<null>|001|0123-4|1234-5|850099|INUTILIZADO|200|KRVKIVO8|maria.lima|TESOURARIA-02|true|true");
}

// Each event is recorded in turn, and the LIST of rows ordered by ID must match the order in which
// they were recorded.
TEST_F(ChequeEventLogTest, EveryEventHasItsStoredText)
{
    using E = ChequeEventLog::Event;
    const std::pair<E, const char *> texts[] = {{E::Printed, "IMPRESSO"},   {E::Reprinted, "REIMPRESSO"},
                                                {E::Deleted, "EXCLUIDO"},   {E::Restored, "RESTAURADO"},
                                                {E::Voided, "INUTILIZADO"}};
    fb::Transaction t = db->begin();
    ChequeEventLog log(t, station);
    for (const auto &[event, text] : texts) {
        EXPECT_EQ(ChequeEventLog::text(event), QLatin1String(text));
        log.record(event, 3);
    }
    EXPECT_EQ(fb::queryValue(t, "SELECT LIST(EVENTO, ',') FROM (SELECT EVENTO FROM CHEQUE_EVENTO ORDER BY ID)"),
              QStringLiteral("IMPRESSO,REIMPRESSO,EXCLUIDO,RESTAURADO,INUTILIZADO"));
    // The rollback keeps these rows out of the shared database.
    t.rollback();
}

} // namespace
