#include "FixedClock.h"
#include "matrix/PersonalizedLayoutPrints.h"
#include "RecordingMatrixSink.h"
#include "ScriptedPrompt.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

QString at(int column, const QString &text)
{
    return QString(column - 1, u' ') + text;
}

TEST(PersonalizedTestCheque, SampleAmountAndTodayAtTheLayoutsPlaces)
{
    PersonalizedLayout layout;
    layout.QTDL = 12;
    layout.QTDC = 70;
    layout.LPP = QStringLiteral("Oito");
    layout.VLA = 1, layout.VLB = 50;
    layout.VL1A = 3, layout.VL1B = 10;
    layout.VL2A = 4, layout.VL2B = 10;
    layout.FAVORA = 6, layout.FAVORB = 5;
    layout.CIDADEA = 8, layout.CIDADEB = 20;
    layout.DIAA = 8, layout.DIAB = 30;
    layout.MESA = 8, layout.MESB = 35;
    layout.ANOA = 8, layout.ANOB = 50;
    layout.DATAA = 10, layout.DATAB = 2;

    test::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    test::ScriptedPrompt prompt;
    test::RecordingMatrixSink sink;
    ASSERT_TRUE(printPersonalizedTestCheque(layout, clock, prompt, sink));
    ASSERT_EQ(sink.delivered.size(), 1);
    const MatrixPage &page = sink.delivered[0].page;
    EXPECT_EQ(page.format(), (MatrixPageFormat{8, 12, 70, MatrixPitch::Cpi10}));
    const QStringList expected{
        at(50, QStringLiteral(" #1.000,00#")),
        QString(),
        at(10, QStringLiteral("UM MIL REAIS")),
        QString(),
        QString(),
        at(5, QStringLiteral("NOME DO FAVORECIDO")),
        QString(),
        at(20, QStringLiteral("CIDADE    05   marco          2024")),
        QString(),
        at(2, QStringLiteral("05/03/2024")),
        QString(),
        QString(),
    };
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
    EXPECT_FALSE(printPersonalizedTestCheque(std::nullopt, clock, prompt, sink));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Selecione Um Layout Antes de Imprimir")});
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("ATENÇÃO"));
    EXPECT_TRUE(sink.delivered.isEmpty());
}

TEST(PersonalizedGuidePage, NumbersTheGridAndLaterFramesOverwrite)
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
    expected += ruler;
    expected += QString();
    EXPECT_EQ(page.lines(), expected);
    EXPECT_TRUE(sink.delivered[0].delivery.preview);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace kivo
