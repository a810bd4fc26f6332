/*
 * Tests the two setup prints for personalised layouts: a test cheque that fills a layout with a
 * sample amount, placeholder payee and city and today's date from a fixed clock, and a guide page
 * of numbered lines and columns. Both go through a scripted prompt and a recording sink, and each
 * test compares every line of the delivered page.
 */
#include "FixedClock.h"
#include "matrix/PersonalizedLayoutPrints.h"
#include "MatrixTestHelpers.h"
#include "RecordingMatrixSink.h"
#include "ScriptedPrompt.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using test::at;

TEST(PersonalizedTestCheque, SampleAmountAndTodayAtTheLayoutsPlaces)
{
    PersonalizedLayout layout = test::fixtureLayout();
    layout.LPP = QStringLiteral("Oito");
    layout.QTDL = 12;
    layout.QTDC = 70; // the year runs past the last column

    test::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    test::ScriptedPrompt prompt;
    test::RecordingMatrixSink sink;
    ASSERT_TRUE(printPersonalizedTestCheque(layout, clock, prompt, sink));
    ASSERT_EQ(sink.delivered.size(), 1);
    const MatrixPage &page = sink.delivered[0].page;
    EXPECT_EQ(page.format(), (MatrixPageFormat{8, 12, 70, MatrixPitch::Cpi10}));
    QStringList expected{
        QStringLiteral("05/03/2024"),
        at(60, QStringLiteral(" #1.000,00#")),
        QString(),
        at(12, QStringLiteral("UM MIL REAIS")),
        QString(),
        QString(),
        at(4, QStringLiteral("NOME DO FAVORECIDO")),
        QString(),
        at(30, QStringLiteral("CIDADE         05   marco             202")),
    };
    expected += QStringList(3, QString());
    EXPECT_EQ(page.lines(), expected);
    EXPECT_TRUE(sink.delivered[0].delivery.preview);
    EXPECT_EQ(sink.delivered[0].delivery.caption, QStringLiteral("Visualizar Impressão"));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST(PersonalizedTestCheque, WithoutALayoutOnlyAsksForOne)
{
    test::FixedClock clock;
    test::ScriptedPrompt prompt;
    test::RecordingMatrixSink sink;
    // Without a layout nothing is printed: the call returns false after one message.
    EXPECT_FALSE(printPersonalizedTestCheque(std::nullopt, clock, prompt, sink));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Selecione Um Layout Antes de Imprimir")});
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("ATENÇÃO"));
    EXPECT_TRUE(sink.delivered.isEmpty());
}

TEST(PersonalizedGuidePage, NumbersEveryLineAndColumnOverTheFrame)
{
    test::ScriptedPrompt prompt;
    test::RecordingMatrixSink sink;
    printPersonalizedGuidePage(prompt, sink);
    ASSERT_EQ(sink.delivered.size(), 1);
    const MatrixPage &page = sink.delivered[0].page;
    EXPECT_EQ(page.format(), (MatrixPageFormat{6, 18, 80, MatrixPitch::Cpi10}));

    const QString ruler =
        QStringLiteral("12345678901234567890123456789012345678901234567890123456789012345678901234567890");
    const QString frame =
        QStringLiteral("+--------+---------+---------+---------+---------+---------+---------+---------+");
    const QString middle =
        QStringLiteral("+--------+---------+---------+---------+---------|---------+---------+---------+");
    const QString bars =
        QStringLiteral("|        |         |         |         |         |         |         |         |");
    QStringList expected{
        QStringLiteral("   01    1         2         3         4         5         6         7         8"),
        ruler, frame};
    expected += QStringList(5, bars);
    expected += middle;
    expected += QStringList(6, bars);
    expected += frame;
    // Lines 3 to 16 carry their numbers at column 4, over the frame.
    for (int line = 3; line <= 16; ++line)
        expected[line - 1].replace(3, 2, QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')));
    expected += ruler;
    expected += QString();
    EXPECT_EQ(page.lines(), expected);
    EXPECT_EQ(page.lineText(5), QStringLiteral("|  05    |         |         |         |         |         |         |         |"));
    EXPECT_TRUE(sink.delivered[0].delivery.preview);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace kivo
