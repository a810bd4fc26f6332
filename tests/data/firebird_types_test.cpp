/*
 * Checks how the wrapper maps Firebird column types to QVariant types and back by sending values
 * through a live database. A table of type declarations drives one recreated table per type, each
 * holding a sample value and a NULL. Further tests cover Numeric parameter conversion and
 * rounding, blobs of several megabytes, the refusal of parameters that cannot be converted, and
 * the error raised when the client library cannot be loaded. Every test except the last uses
 * FirebirdFixture's db and run.
 */
#include "FirebirdFixture.h"

#include "DatabaseError.h"
#include "Error.h"
#include "firebird/Numeric.h"

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRandomGenerator>
#include <QTime>

using namespace kivo;
using kivo::test::FirebirdFixture;

namespace {

// A single case: the SQL declaration of the column, the value to insert, and the metaType that
// both the read-back value and the read-back NULL must carry.
struct TypeCase {
    const char *declaration;
    QVariant value;
    QMetaType expectedType;
};

std::vector<TypeCase> typeCases()
{
    // The values sit at type limits or stress encoding. The CHAR(5) text already fills its five
    // characters, so blank padding leaves it equal on read. Byte arrays are built with an explicit
    // length so that embedded zero bytes are kept.
    return {
        {"SMALLINT", -32768, QMetaType::fromType<int>()},
        {"INTEGER", 2147483647, QMetaType::fromType<int>()},
        {"BIGINT", QVariant(qlonglong(-9223372036854775807LL)), QMetaType::fromType<qlonglong>()},
        {"NUMERIC(4,1)", QVariant::fromValue(Numeric{-999, -1}), QMetaType::fromType<Numeric>()},
        {"NUMERIC(9,2)", QVariant::fromValue(Numeric{123456789, -2}), QMetaType::fromType<Numeric>()},
        {"NUMERIC(18,4)", QVariant::fromValue(Numeric{922337203685477580LL, -4}), QMetaType::fromType<Numeric>()},
        {"DECIMAL(15,2)", QVariant::fromValue(Numeric{-1, -2}), QMetaType::fromType<Numeric>()},
        {"FLOAT", 1.5, QMetaType::fromType<double>()},
        {"DOUBLE PRECISION", 0.1, QMetaType::fromType<double>()},
        {"CHAR(5)", QStringLiteral("ação "), QMetaType::fromType<QString>()},
        {"VARCHAR(40)", QStringLiteral("São João – “cheque” €"), QMetaType::fromType<QString>()},
        {"VARCHAR(8) CHARACTER SET OCTETS", QByteArray("\x00\xff\x80z", 4), QMetaType::fromType<QByteArray>()},
        {"DATE", QDate(1899, 12, 30), QMetaType::fromType<QDate>()},
        {"TIME", QTime(23, 59, 58, 999), QMetaType::fromType<QTime>()},
        {"TIMESTAMP", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7, 120)), QMetaType::fromType<QDateTime>()},
        {"BOOLEAN", true, QMetaType::fromType<bool>()},
        {"BLOB SUB_TYPE TEXT", QStringLiteral("histórico\r\nsegunda linha"), QMetaType::fromType<QString>()},
        {"BLOB SUB_TYPE BINARY", QByteArray("\x01\x02\x00\x03", 4), QMetaType::fromType<QByteArray>()},
    };
}

} // namespace

// For each case, the value and a NULL are inserted in separately committed statements and then
// read back with NULLS LAST, so row 0 is the value and row 1 is the NULL.
TEST_F(FirebirdFixture, EveryTypeRoundTripsWithItsValueAndNull)
{
    for (const TypeCase &c : typeCases()) {
        SCOPED_TRACE(c.declaration);
        // RECREATE replaces the previous case's table, so each declaration starts from an empty
        // table.
        run(QStringLiteral("RECREATE TABLE T (V %1)").arg(QLatin1String(c.declaration)));
        run(QStringLiteral("INSERT INTO T (V) VALUES (?)"), {c.value});
        run(QStringLiteral("INSERT INTO T (V) VALUES (?)"), {QVariant()});

        fb::Transaction t = db->begin(fb::TransactionOptions::readOnlyCommitted());
        auto rows = fb::queryRows(t, QStringLiteral("SELECT V FROM T ORDER BY V NULLS LAST"));
        ASSERT_EQ(rows.size(), 2u);
        const QVariant stored = rows[0][0];
        EXPECT_EQ(stored.metaType(), c.expectedType);
        EXPECT_EQ(stored, c.value);
        EXPECT_TRUE(rows[1][0].isNull());
        // A NULL still carries the column's type, so callers can tell which type an empty value
        // belongs to.
        EXPECT_EQ(rows[1][0].metaType(), c.expectedType);
    }
}

TEST_F(FirebirdFixture, NumericIsExactAndConvertsFromOtherParameterTypes)
{
    run(QStringLiteral("CREATE TABLE M (ID INTEGER NOT NULL PRIMARY KEY, VALOR NUMERIC(15,2))"));
    // The int 7 becomes 700 at scale -2, the string "1234.56" becomes 123456, and 0.1 + 0.2 is
    // stored as 30, so the double's binary error does not reach the column.
    const std::vector<std::pair<QVariant, Numeric>> cases = {
        {QVariant::fromValue(Numeric{123456, -2}), {123456, -2}},
        {QVariant::fromValue(Numeric{12345, -3}), {1235, -2}}, // the server rounds half away from zero
        {QVariant(7), {700, -2}},
        {QVariant(QStringLiteral("1234.56")), {123456, -2}},
        {QVariant(0.1 + 0.2), {30, -2}},
    };
    // The ids run 1, 2, 3 and so on, so each lookup reads the row of its own case.
    int id = 0;
    for (const auto &[param, expected] : cases) {
        SCOPED_TRACE(param.toString().toStdString());
        run(QStringLiteral("INSERT INTO M VALUES (?, ?)"), {++id, param});
        fb::Transaction t = db->begin();
        const QVariant stored = fb::queryValue(t, QStringLiteral("SELECT VALOR FROM M WHERE ID = ?"), {id});
        EXPECT_EQ(stored.value<Numeric>().cents(), expected.cents());
    }
    fb::Transaction t = db->begin();
    const QVariant sum = fb::queryValue(t, QStringLiteral("SELECT SUM(VALOR) FROM M"));
    // The stored values add up as 1234.56 + 12.35 + 7.00 + 1234.56 + 0.30 = 2488.77, and the sum
    // comes back as an exact Numeric.
    EXPECT_EQ(sum.value<Numeric>().toString(), QStringLiteral("2488.77"));
}

TEST_F(FirebirdFixture, LargeBlobsRoundTrip)
{
    run(QStringLiteral("CREATE TABLE B (T BLOB SUB_TYPE TEXT, D BLOB SUB_TYPE BINARY)"));
    QString text;
    // Each appended line carries the current length, so no two lines are the same.
    while (text.size() < 3 * 1024 * 1024)
        text += QStringLiteral("Prefeitura Municipal de São Sebastião – linha %1\n").arg(text.size());
    // The 17 extra bytes keep the binary length off a round size.
    QByteArray binary(5 * 1024 * 1024 + 17, '\0');
    // The fixed seed makes the binary content identical on every run.
    QRandomGenerator generator(42);
    for (char &b : binary)
        b = static_cast<char>(generator.bounded(256));

    run(QStringLiteral("INSERT INTO B VALUES (?, ?)"), {text, binary});
    fb::Transaction t = db->begin();
    const auto rows = fb::queryRows(t, QStringLiteral("SELECT T, D FROM B"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), text);
    EXPECT_EQ(rows[0][1].toByteArray(), binary);
}

// The three refusals differ: a QPoint the wrapper cannot convert gives ConversionError, one value
// for two placeholders gives Error, and a word bound to the integer column gives the server's
// DatabaseError.
TEST_F(FirebirdFixture, ParametersThatCannotConvertAreRefused)
{
    run(QStringLiteral("CREATE TABLE P (N INTEGER, D DATE)"));
    fb::Transaction t = db->begin();
    EXPECT_THROW(fb::execute(t, QStringLiteral("INSERT INTO P VALUES (?, ?)"), {QPoint(1, 2), QVariant()}),
                 ConversionError);
    EXPECT_THROW(fb::execute(t, QStringLiteral("INSERT INTO P VALUES (?, ?)"), {1}), Error);
    try {
        fb::execute(t, QStringLiteral("INSERT INTO P VALUES (?, ?)"), {QStringLiteral("doze"), QVariant()});
        FAIL() << "a word reached an integer column";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.hasCode(335544334)) << e.what(); // conversion error from string
    }
    try {
        // 40000 characters exceed the VARCHAR(32765) cast, and the refusal must quote that length.
        fb::execute(t, QStringLiteral("INSERT INTO P (N) VALUES (CHAR_LENGTH(CAST(? AS VARCHAR(32765))))"),
                    {QString(40000, u'x')});
        FAIL() << "an over-long text was sent";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("40000 caracteres"))) << e.what();
    }
    // None of the refused inserts left a row in the transaction, which is still open.
    EXPECT_EQ(fb::queryValue(t, QStringLiteral("SELECT COUNT(*) FROM P")).toLongLong(), 0);
}

// No database is needed here: failing to load a nonexistent client library must throw Error with a
// message that names the file.
TEST(FirebirdClient, AMissingClientLibraryIsAClearError)
{
    fb::ConnectionParams params;
    params.libraryFile = QStringLiteral("libcliente-inexistente.so");
    params.database = QStringLiteral("qualquer.fdb");
    try {
        fb::Attachment::connect(params);
        FAIL() << "connected without a client library";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral(
            "Não foi possível carregar a biblioteca cliente do Firebird \"libcliente-inexistente.so\"")))
            << e.what();
    }
    // libraryFileFor maps the Windows library name and an empty name to libfbclient.so.2, and
    // keeps a full path unchanged.
    EXPECT_EQ(fb::FirebirdClient::libraryFileFor(QStringLiteral("fbclient.DLL")), QStringLiteral("libfbclient.so.2"));
    EXPECT_EQ(fb::FirebirdClient::libraryFileFor(QString()), QStringLiteral("libfbclient.so.2"));
    EXPECT_EQ(fb::FirebirdClient::libraryFileFor(QStringLiteral("/opt/fb/libfbclient.so")),
              QStringLiteral("/opt/fb/libfbclient.so"));
}
