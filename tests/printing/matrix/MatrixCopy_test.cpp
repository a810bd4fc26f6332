/*
 * Tests printMatrixCopy and printMatrixHistory. Both lay a cheque's copy or its history onto a
 * 77-column page at 20 cpi and hand it to a sink together with how it should be delivered. The
 * recording sink keeps each page, so the tests read the text cell by cell. A bad amount or date
 * must throw before any matrix job is opened.
 */
#include "ChequeData.h"
#include "Error.h"
#include "matrix/MatrixCopy.h"
#include "matrix/MatrixJob.h"
#include "MatrixTestHelpers.h"
#include "RecordingMatrixSink.h"
#include "ScriptedPrompt.h"
#include "options/PrinterOptions.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using test::sampleCheque;

using test::at;

class MatrixCopyTest : public ::testing::Test {
protected:
    // Each print call is expected to deliver exactly one page.
    const MatrixPage &onlyPage() const
    {
        EXPECT_EQ(sink.delivered.size(), 1);
        return sink.delivered.first().page;
    }

    PrinterOptions options;
    test::ScriptedPrompt prompt;
    test::RecordingMatrixSink sink;
};

TEST_F(MatrixCopyTest, CopyPlacesEveryTextAtTwentyCharactersPerInch)
{
    printMatrixCopy(sampleCheque(), options, prompt, sink);
    const MatrixPage &page = onlyPage();
    // 6 lines per inch, 18 lines of 77 columns, at 20 characters per inch.
    EXPECT_EQ(page.format(), (MatrixPageFormat{6, 18, 77, MatrixPitch::Cpi20}));
    const QStringList expected{
        QStringLiteral("Banco:001 Agencia:0123-4      Conta:1234-5       N Cheque:850001"),
        at(50, QStringLiteral("Valor:R$ 1.234,56")),
        QString(),
        QStringLiteral("(um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos)"),
        QStringLiteral("Favorecido: Jose da Conceicao"),
        QStringLiteral("SAO PAULO - 05 de marco de 2024"),
        QString(),
        QStringLiteral("PAGAMENTO DA NOTA 123"),
        QStringLiteral(" segunda linha"),
        QStringLiteral("terceira"),
    };
    EXPECT_EQ(page.lines().mid(0, expected.size()), expected);
    EXPECT_EQ(page.lastUsedLine(), expected.size());
    EXPECT_TRUE(page.cell(1, 1).bold);
    EXPECT_TRUE(page.cell(10, 1).bold);
    const MatrixDelivery &delivery = sink.delivered.first().delivery;
    // The copy is offered as a preview first, routed to a port.
    EXPECT_TRUE(delivery.preview);
    EXPECT_EQ(delivery.caption, QStringLiteral("Rdprint Preview"));
    EXPECT_EQ(delivery.route, MatrixDelivery::Route::Port);
}

TEST_F(MatrixCopyTest, CopyFieldRules)
{
    struct Case {
        const char *name;
        std::function<void(ChequeData &)> change;
        int line;
        int column;
        QString expected; // the text from that column to the end of the line
    };
    const Case cases[] = {
        {"blank agency", [](ChequeData &d) { d.agency = QStringLiteral("   "); }, 1, 11,
         QStringLiteral("Agencia:0000000000  Conta:1234-5       N Cheque:850001")},
        {"agency and account cut", [](ChequeData &d) {
             d.agency = QStringLiteral("12345678901234");
             d.account = QStringLiteral("ABCDEFGHIJKLMNOP");
         }, 1, 11, QStringLiteral("Agencia:1234567890  Conta:ABCDEFGHIJKL N Cheque:850001")},
        {"number of the source", [](ChequeData &d) { d.orderChequeNumber = QStringLiteral("777"); }, 1, 50,
         QStringLiteral("N Cheque:777")},
        {"value cut to 13", [](ChequeData &d) { d.amountText = QStringLiteral("1.234.567.890,12"); }, 2, 50,
         QStringLiteral("Valor:R$ 1.234.567.890")},
        {"payee cut to 61", [](ChequeData &d) { d.payee = QString(70, u'Ç'); }, 5, 1,
         QStringLiteral("Favorecido: ") + QString(61, u'C')},
        {"city cut to 15", [](ChequeData &d) { d.city = QStringLiteral("SÃO JOSÉ DOS CAMPOS"); }, 6, 1,
         QStringLiteral("SAO JOSE DOS CA - 05 de marco de 2024")},
        {"words cut to 77", [](ChequeData &d) { d.amountText = QStringLiteral("777.777,77"); }, 4, 1,
         QStringLiteral("(setecentos e setenta e sete mil, setecentos e setenta e sete reais e setenta")},
    };
    for (const Case &c : cases) {
        ChequeData data = sampleCheque();
        c.change(data);
        // Cleared each round so that onlyPage sees this case's page alone.
        sink.delivered.clear();
        printMatrixCopy(data, options, prompt, sink);
        // mid(column - 1) turns the 1-based column into a string index.
        EXPECT_EQ(onlyPage().lineText(c.line).mid(c.column - 1), c.expected) << c.name;
    }
}

TEST_F(MatrixCopyTest, BadAmountOrDateStopsBeforeAnyJobOpens)
{
    // An empty amount, a non-number, a blank masked date and a date that does not exist (31
    // February).
    const std::pair<const char *, const char *> cases[] = {
        {"", "05/03/2024"}, {"abc", "05/03/2024"}, {"1,00", "  /  /    "}, {"1,00", "31/02/2024"}};
    for (const auto &[amount, date] : cases) {
        ChequeData data = sampleCheque();
        data.amountText = QString::fromUtf8(amount);
        data.dateText = QString::fromUtf8(date);
        EXPECT_THROW(printMatrixCopy(data, options, prompt, sink), ConversionError) << amount << " " << date;
        // Checked inside the loop, so every failing case must leave no job open.
        EXPECT_FALSE(MatrixJob::anyOpen());
    }
    EXPECT_TRUE(sink.delivered.isEmpty());
}

TEST_F(MatrixCopyTest, HistoryTakesTenLinesFromTheSecondAndBoldOnlyWhenAsked)
{
    ChequeData data = sampleCheque();
    QStringList typed;
    for (int n = 1; n <= 12; ++n)
        typed << QStringLiteral("linha %1 do histórico").arg(n);
    data.history = typed.join(u'\n');
    options.ckNegrito = false;
    printMatrixHistory(data, options, prompt, sink);
    const MatrixPage &page = onlyPage();
    EXPECT_EQ(page.lineText(1), QString());
    EXPECT_EQ(page.lineText(2), QStringLiteral("linha 1 do historico"));
    EXPECT_EQ(page.lineText(11), QStringLiteral("linha 10 do historico"));
    EXPECT_EQ(page.lastUsedLine(), 11);
    EXPECT_FALSE(page.cell(2, 1).bold);
    EXPECT_EQ(page.format().pitch, MatrixPitch::Cpi20);

    sink.delivered.clear();
    data.history = QStringLiteral("única linha");
    options.ckNegrito = true;
    printMatrixHistory(data, options, prompt, sink);
    // The page's lines from 2 on are the single history line and 16 blanks, so the page keeps its
    // full 18 lines.
    EXPECT_EQ(onlyPage().lines().mid(1), QStringList({QStringLiteral("unica linha")}) + QStringList(16, QString()));
    EXPECT_TRUE(onlyPage().cell(2, 1).bold);
}

} // namespace
} // namespace kivo
