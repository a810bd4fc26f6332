// The progress window of a grouped run, as a long stage steps through it.
#include "RunProgress.h"

#include <QProgressDialog>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

// Drawn for each of a thousand cheques, the window would take longer than the cheques: it is
// drawn again when its percentage moves, and it ends on the stage's total.
TEST(RunProgress, ALongStageIsDrawnAtEachPercentAndEndsOnItsTotal)
{
    QWidget screen;
    RunProgress progress(&screen, 0);
    progress.startStage(QStringLiteral("Montando as páginas"), 1000, true);
    const auto *window = screen.findChild<QProgressDialog *>();
    ASSERT_NE(window, nullptr);
    QStringList drawn;
    for (int done = 1; done <= 1000; ++done) {
        ASSERT_TRUE(progress.step(done));
        if (drawn.isEmpty() || drawn.last() != window->labelText())
            drawn << window->labelText();
    }
    ASSERT_EQ(drawn.size(), 101); // the stage's start, then each percent
    EXPECT_EQ(drawn.at(0), QStringLiteral("Montando as páginas (0 de 1000)"));
    EXPECT_EQ(drawn.at(1), QStringLiteral("Montando as páginas (10 de 1000)"));
    EXPECT_EQ(drawn.last(), QStringLiteral("Montando as páginas (1000 de 1000)"));
    EXPECT_EQ(window->value(), 1000);
}

// The delay runs from the start of the run: a stage begun once it has passed shows the window
// at its first step, so short stages never add up to a long wait without it.
TEST(RunProgress, AStageBegunAfterTheDelayShowsTheWindowAtItsFirstStep)
{
    QWidget screen;
    RunProgress progress(&screen, 100);
    QThread::msleep(150); // the run's earlier stages
    progress.startStage(QStringLiteral("Montando as páginas"), 10, true);
    ASSERT_TRUE(progress.step(1));
    const auto *window = screen.findChild<QProgressDialog *>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
