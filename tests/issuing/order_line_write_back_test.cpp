// The printed cheque written back to the payment-order lines it pays, by their keys, on the
// test database (orders 91, 92, 94 and 2010 of the order-lines fixture).
#include "OrderLineWriteBack.h"

#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "firebird/Statement.h"
#include "module/TDM.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

// Lines that already carry the printed number are stamped with today. A line that takes the new
// number after a Yes is stamped with the cheque's date instead, as the cases show.
const QDate today(2024, 3, 15);
const QDate chequeDate(2024, 4, 20);

// A line after the write-back: its number (null when it has none) and print date (invalid:
// not stamped).
struct LineState {
    int line;
    QVariant cheqn;
    QDate printed;
};

// key is the line the cheque was loaded from; orderShown is the order number on the screen, which
// may differ from the key's order.
struct WriteCase {
    const char *name;
    OrderLineKey key;
    const char *orderShown;
    const char *printed;
    PromptButton answer; // NoButton: no question is expected
    int order;           // the lines of this ORDPG after the write
    QList<LineState> after;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const WriteCase &c, std::ostream *out)
{
    *out << c.name;
}

class OrderLineWriteBackTest : public ::testing::TestWithParam<WriteCase> {
protected:
    OrderLineWriteBackTest() { dm.EntityCode = QStringLiteral("1"); }

    // Ordered by CHEQORD so the list lines up with each case's expected after list.
    QList<LineState> linesOf(int order)
    {
        QList<LineState> out;
        for (const QVariantList &row : dm.queryRows(
                 QStringLiteral("SELECT CHEQORD, CHEQN, DTIMP FROM CHEQORD WHERE ORDPG = ? ORDER BY CHEQORD"), {order}))
            out.append({row[0].toInt(), row[1], row[2].toDate()});
        return out;
    }

    // Members are built in declaration order: installation before dm, which uses its environment,
    // and dm before writeBack, which uses its connection.
    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
    TDM dm{prompt, installation.environment()};
    OrderLineWriteBack writeBack{dm.Conexao(), prompt};
};

const WriteCase writeCases[] = {
    {"OnlyTheChosenAccountsLineOfANumberOnTwoAccounts", {910, 2}, "91", "860456", NoButton, 910,
     {{1, "860456", {}}, {2, "860456", today}}},
    {"EveryLineTheChequePays", {920, 1}, "92", "860457", NoButton, 920, {{1, "860457", today}, {2, "860457", today}}},
    {"AnUnnumberedLineTakesTheNumberAlone", {940, 2}, "94", "860470", Yes, 940,
     {{1, QVariant(), {}}, {2, "860470", chequeDate}}},
    {"AnUnnumberedLineLeftAsItWasOnNo", {940, 1}, "94", "860471", No, 940, {{1, QVariant(), {}}, {2, "", {}}}},
    {"RenumberedOnYes", {2010, 1}, "2010", "880910", Yes, 2010, {{1, "880910", chequeDate}}},
    // The line keeps 880010, which did not print: it is not stamped as printed.
    {"NoLeavesTheLineUnstamped", {2010, 1}, "2010", "880910", No, 2010, {{1, "880010", {}}}},
    {"ALineOfAnotherOrderThanTheOneShown", {910, 1}, "92", "860456", NoButton, 910,
     {{1, "860456", {}}, {2, "860456", {}}}},
};

TEST_P(OrderLineWriteBackTest, WritesTheNumberToTheLinesTheChequePays)
{
    const WriteCase &c = GetParam();
    // An answer is scripted only where a question is expected; the NoButton cases then check that
    // none was asked.
    if (c.answer != NoButton)
        prompt.answer(c.answer);
    const bool written = writeBack.write(c.key, QLatin1String(c.orderShown), QLatin1String(c.printed), chequeDate, today);

    if (c.answer == NoButton) {
        EXPECT_TRUE(prompt.shown().isEmpty());
    } else {
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.shown().first().message.caption, "Alterar nº do cheque?");
        EXPECT_EQ(prompt.shown().first().message.defaultButton, No);
    }
    const QList<LineState> lines = linesOf(c.order);
    ASSERT_EQ(lines.size(), c.after.size());
    bool anyStamped = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(c.after[i].line);
        EXPECT_EQ(lines[i].line, c.after[i].line);
        EXPECT_EQ(lines[i].cheqn.isNull(), c.after[i].cheqn.isNull());
        EXPECT_EQ(lines[i].cheqn.toString(), c.after[i].cheqn.toString());
        EXPECT_EQ(lines[i].printed, c.after[i].printed);
        anyStamped = anyStamped || lines[i].printed.isValid();
    }
    // write reports true exactly when at least one line got a print date.
    EXPECT_EQ(written, anyStamped);
}

// Each instantiated test is named by its case name.
INSTANTIATE_TEST_SUITE_P(Lines, OrderLineWriteBackTest, ::testing::ValuesIn(writeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OrderLineWriteBackTest, ANumberWiderThanTheLinesColumnIsRefusedBeforePrinting)
{
    const struct {
        OrderLineKey key;
        const char *orderShown;
        const char *printed;
        const char *refusal; // empty: none
    } cases[] = {
        {{2010, 1}, "2010", "8809100",
         "O número do cheque 8809100 tem 7 caracteres e não cabe na Ordem de Pagamento 2010, que guarda no máximo 6 "
         "no número do cheque.\r\nCorrija o número do cheque antes de imprimir. Nenhum cheque foi impresso."},
        {{940, 1}, " 94 ", "8604700",
         "O número do cheque 8604700 tem 7 caracteres e não cabe na Ordem de Pagamento 94, que guarda no máximo 6 "
         "no número do cheque.\r\nCorrija o número do cheque antes de imprimir. Nenhum cheque foi impresso."},
        {{2010, 1}, "2010", "880910", ""},
        {{2010, 1}, "2010", "880010", ""},
        {{910, 1}, "92", "8604560", ""}, // not a line of the order shown: nothing to renumber
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printed);
        // The refusal counts the printed number's characters against the column width. Example:
        // 8809100 has 7 against 6. The order is named trimmed (" 94 " becomes 94), and a line
        // outside the order shown gets no refusal.
        const auto refusal = writeBack.numberRefusal(c.key, QLatin1String(c.orderShown), QLatin1String(c.printed));
        EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.refusal));
    }

    // The width is the database's: a wider column takes the number.
    dm.execute(QStringLiteral("ALTER TABLE CHEQORD ALTER CHEQN TYPE VARCHAR(8)"));
    EXPECT_EQ(writeBack.numberRefusal({2010, 1}, QStringLiteral("2010"), QStringLiteral("8809100")), std::nullopt);
    prompt.answer(Yes);
    EXPECT_TRUE(writeBack.write({2010, 1}, QStringLiteral("2010"), QStringLiteral("8809100"), chequeDate, today));
    EXPECT_EQ(linesOf(2010).value(0).cheqn.toString(), "8809100");
}

TEST_F(OrderLineWriteBackTest, AGroupedRunStampsExactlyTheLinesGiven)
{
    // stampPrinted writes inside the caller's transaction, which the caller commits; only 920/2
    // and 940/1 get today, and their sibling lines stay undated.
    fb::Transaction transaction = dm.Conexao().begin();
    OrderLineWriteBack::stampPrinted(transaction, {{920, 2}, {940, 1}}, today);
    transaction.commit();
    EXPECT_EQ(linesOf(920).value(0).printed, QDate());
    EXPECT_EQ(linesOf(920).value(1).printed, today);
    EXPECT_EQ(linesOf(940).value(0).printed, today);
    EXPECT_EQ(linesOf(940).value(1).printed, QDate());
}

TEST_F(OrderLineWriteBackTest, AStampLeavesALineDatedTodayAsItIs)
{
    // 920/1 printed today already, 920/2 on another day: only the second is written again.
    dm.execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = ? WHERE ORDPG = 920 AND CHEQORD = 1"), {QDateTime(today, {})});
    dm.execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = ? WHERE ORDPG = 920 AND CHEQORD = 2"), {QDateTime(chequeDate, {})});
    // RDB$RECORD_VERSION changes when Firebird rewrites a row, so an unchanged version shows the
    // line already dated today was not updated.
    const auto versions = [this] {
        QList<qlonglong> out;
        for (const QVariantList &row : dm.queryRows(
                 QStringLiteral("SELECT RDB$RECORD_VERSION FROM CHEQORD WHERE ORDPG = 920 ORDER BY CHEQORD")))
            out << row[0].toLongLong();
        return out;
    };
    const QList<qlonglong> before = versions();
    fb::Transaction transaction = dm.Conexao().begin();
    OrderLineWriteBack::stampPrinted(transaction, {{920, 1}, {920, 2}}, today);
    transaction.commit();
    const QList<qlonglong> after = versions();
    EXPECT_EQ(after.value(0), before.value(0));
    EXPECT_NE(after.value(1), before.value(1));
    EXPECT_EQ(linesOf(920).value(0).printed, today);
    EXPECT_EQ(linesOf(920).value(1).printed, today);
}

} // namespace
