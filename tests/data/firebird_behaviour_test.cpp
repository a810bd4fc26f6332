/*
 * Exercises the Firebird wrapper against a live database: error objects, prepared statements,
 * detection of misuse, and the lifecycle of transactions and attachments across connections and
 * threads. Every test starts from the CONTA table, the generator and the single row that SetUp
 * creates, so the counts and ids asserted below follow from that state. The isolation and locking
 * tests open a second attachment from the fixture's params and drive both connections from one
 * test.
 */
#include "FirebirdFixture.h"

#include "DatabaseError.h"

#include <atomic>
#include <future>
#include <thread>

using namespace kivo;
using kivo::test::FirebirdFixture;

namespace {
// Adds the CONTA table, the GEN_CONTA generator and the committed row (1, 'Caixa') on top of the
// database that FirebirdFixture provides.
class FirebirdBehaviour : public FirebirdFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it supplies db and run, which are used below.
        FirebirdFixture::SetUp();
        // The constraint is named so that the duplicate-key test can find PK_CONTA in the server's
        // message.
        run(QStringLiteral("CREATE TABLE CONTA (ID INTEGER NOT NULL, NOME VARCHAR(20), "
                           "CONSTRAINT PK_CONTA PRIMARY KEY (ID))"));
        run(QStringLiteral("CREATE GENERATOR GEN_CONTA"));
        run(QStringLiteral("INSERT INTO CONTA VALUES (1, 'Caixa')"));
    }
};
} // namespace

// A duplicate key must surface as DatabaseError carrying the server's code list, the SQLCODE and
// the server text.
TEST_F(FirebirdBehaviour, ErrorsCarryTheirCodesSqlCodeAndServerText)
{
    fb::Transaction t = db->begin();
    try {
        fb::execute(t, QStringLiteral("INSERT INTO CONTA VALUES (1, 'Outra')"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.hasCode(335544665)) << e.what();
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_TRUE(e.message().contains(QLatin1String("PK_CONTA"))) << e.what();
    }
    try {
        // Building the statement alone must throw, so the unknown column is reported when the
        // statement is prepared, not when it is executed.
        fb::Statement s(t, QStringLiteral("SELECT SALDO FROM CONTA"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlCode(), -206);
        EXPECT_TRUE(e.message().contains(QLatin1String("Column unknown"))) << e.what();
        EXPECT_TRUE(e.message().contains(QLatin1String("SALDO"))) << e.what();
        // The error keeps every code the server returned, not only the first.
        EXPECT_GT(e.errorCodes().size(), 1);
    }
    // The failed statements left the transaction usable.
    EXPECT_EQ(fb::queryValue(t, QStringLiteral("SELECT NOME FROM CONTA WHERE ID = 1")).toString(), QStringLiteral("Caixa"));
}

TEST_F(FirebirdBehaviour, RowsByIndexAndByNameAndReturning)
{
    fb::Transaction t = db->begin();
    fb::Statement insert(t, QStringLiteral("INSERT INTO CONTA VALUES (NEXT VALUE FOR GEN_CONTA + 10, ?) RETURNING ID, NOME"));
    insert.execute({QStringLiteral("Banco")});
    // Name lookup ignores case, so "id" finds column ID.
    EXPECT_EQ(insert.value(QStringLiteral("id")).toInt(), 11);
    EXPECT_EQ(insert.value(1).toString(), QStringLiteral("Banco"));
    EXPECT_EQ(insert.affectedRows(), 1);

    fb::Statement select(t, QStringLiteral("SELECT ID, NOME AS TITULO FROM CONTA WHERE ID > ? ORDER BY ID"));
    EXPECT_TRUE(select.isSelect());
    EXPECT_EQ(select.parameterCount(), 1);
    // columns() reports the underlying field and table rather than the alias TITULO, while
    // columnIndex resolves the alias.
    EXPECT_EQ(select.columns().at(1).field, QStringLiteral("NOME"));
    EXPECT_EQ(select.columns().at(1).relation, QStringLiteral("CONTA"));
    EXPECT_EQ(select.columnIndex(QStringLiteral("titulo")), 1);
    // The condition ID > 0 matches both rows, 1 and then 11 in ID order.
    select.execute({0});
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(QStringLiteral("TITULO")).toString(), QStringLiteral("Caixa"));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(0).toInt(), 11);
    EXPECT_FALSE(select.next());
    // A prepared statement runs again with other parameters.
    select.execute({5});
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(0).toInt(), 11);
}

TEST_F(FirebirdBehaviour, MisuseRaisesClearErrors)
{
    fb::Transaction t = db->begin();
    fb::Statement select(t, QStringLiteral("SELECT ID FROM CONTA"));
    EXPECT_THROW(select.value(0), DatabaseError); // nothing fetched yet
    select.execute();
    ASSERT_TRUE(select.next());
    EXPECT_THROW(select.value(3), DatabaseError);
    EXPECT_THROW(select.value(QStringLiteral("NADA")), DatabaseError);
    // After the only row, next returns false once; any further call counts as misuse and throws.
    EXPECT_FALSE(select.next());
    EXPECT_THROW(select.next(), DatabaseError); // past the end
    t.commit();
    EXPECT_FALSE(t.isActive());
    EXPECT_THROW(t.commit(), DatabaseError);
    EXPECT_THROW(select.execute(), DatabaseError); // its transaction ended

    fb::Transaction open = db->begin();
    fb::Statement later(open, QStringLiteral("SELECT ID FROM CONTA"));
    // Closing the attachment deactivates its open transaction, and a statement prepared on that
    // transaction can no longer execute.
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(open.isActive());
    EXPECT_THROW(later.execute(), DatabaseError);
    EXPECT_THROW(db->begin(), DatabaseError);
}

TEST_F(FirebirdBehaviour, ClosingRollsBackWhatWasNotCommitted)
{
    {
        fb::Transaction t = db->begin();
        fb::execute(t, QStringLiteral("INSERT INTO CONTA VALUES (2, 'Perdida')"));
        // The attachment is closed while t is still active, so the insert is never committed.
        db->close();
    }
    // A fresh attachment with the same params sees only SetUp's committed row.
    fb::Attachment again = fb::Attachment::connect(params);
    fb::Transaction t = again.begin();
    EXPECT_EQ(fb::queryValue(t, QStringLiteral("SELECT COUNT(*) FROM CONTA")).toLongLong(), 1);
}

TEST_F(FirebirdBehaviour, ReadCommittedSeesOnlyCommittedRows)
{
    fb::Attachment other = fb::Attachment::connect(params);
    fb::Transaction writer = db->begin();
    fb::Transaction reader = other.begin(fb::TransactionOptions::readOnlyCommitted());
    const QString count = QStringLiteral("SELECT COUNT(*) FROM CONTA");

    fb::execute(writer, QStringLiteral("INSERT INTO CONTA VALUES (2, 'Nova')"));
    EXPECT_EQ(fb::queryValue(reader, count).toLongLong(), 1);
    writer.commit();
    // The same reader transaction, without restarting, now counts 2 because read-committed sees
    // commits made after it began.
    EXPECT_EQ(fb::queryValue(reader, count).toLongLong(), 2);
}

// An update from a second attachment on the row that the first transaction has locked must block
// until that transaction commits, and must then fail.
TEST_F(FirebirdBehaviour, WriterWaitsForTheRowLock)
{
    fb::Attachment other = fb::Attachment::connect(params);
    fb::Transaction first = db->begin();
    fb::execute(first, QStringLiteral("UPDATE CONTA SET NOME = 'Primeiro' WHERE ID = 1"));

    // These flags are shared with the worker thread, so they are atomic.
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    auto second = std::async(std::launch::async, [&] {
        fb::Transaction t = other.begin();
        fb::Statement update(t, QStringLiteral("UPDATE CONTA SET NOME = 'Segundo' WHERE ID = 1"));
        // The flag is set just before execute, so the main thread's half-second wait measures time
        // spent blocked in execute rather than in preparing the statement.
        started = true;
        try {
            update.execute();
            finished = true;
            return QList<qint64>();
        } catch (const DatabaseError &e) {
            finished = true;
            return e.errorCodes();
        }
    });
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The row lock is held here for 500 ms; had execute returned, finished would already be true.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(finished) << "the second writer did not wait for the lock";
    first.commit();
    // get blocks until the released update has returned its error codes, or an empty list if it
    // succeeded.
    const QList<qint64> codes = second.get();
    // Once the first commits, the waiting writer meets its update as a conflict.
    EXPECT_TRUE(codes.contains(335544451)) << codes.size();
}
