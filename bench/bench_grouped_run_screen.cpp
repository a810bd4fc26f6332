// What the clerk sees after clicking "&Imprime Cheque" on a payment-order queue of 800 marked
// rows: the real issuing screen offscreen, the program's own preview and progress windows at
// their usual delays, the rows new to the register. Figures in milliseconds from the click:
// when a progress window first shows (none when the run never needs one), when the preview
// first paints its page, and the longest time the screen answered nothing with no progress
// window on it (goals: 500, 1 000 and 500). The preview is closed once its page shows, which
// prints and records nothing, so every iteration runs the same rows.
#include "main/IssuingStation.h"

#include "report/PreviewReportSink.h"
#include "report/ReportPreviewDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

using namespace kivo;
using namespace kivo::bench;

constexpr int queueOfTheClerk = 800;

bool progressWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return qobject_cast<const QProgressDialog *>(window) && window->isVisible();
    });
}

template <typename Ancestor> Ancestor *ancestorOf(QObject *object)
{
    for (; object; object = object->parent())
        if (auto *found = qobject_cast<Ancestor *>(object))
            return found;
    return nullptr;
}

// Watches the screen from the click on: the screen answers whenever its event loop turns (a
// timer of a few milliseconds fires) or a progress window shows; a stretch with neither, begun
// with no progress window on the screen, is a freeze.
class ClickWatch : public QObject {
public:
    ClickWatch()
    {
        m_sinceClick.start();
        connect(&m_tick, &QTimer::timeout, this, [this] { answered(); });
        m_tick.start(5);
        qApp->installEventFilter(this);
    }
    ~ClickWatch() override { qApp->removeEventFilter(this); }

    void answered()
    {
        const double now = elapsedMs();
        if (!m_progressAtLastAnswer && now - m_lastAnswer > longestFreeze) {
            longestFreeze = now - m_lastAnswer;
            longestFreezeFrom = m_lastAnswer;
        }
        m_lastAnswer = now;
        m_progressAtLastAnswer = progressWindowShown();
    }

    std::optional<double> progressShown;
    std::optional<double> firstPage;
    double longestFreeze = 0;
    double longestFreezeFrom = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(watched)) {
            if (!progressShown)
                progressShown = elapsedMs();
            answered();
            m_progressAtLastAnswer = true;
        } else if (event->type() == QEvent::Paint && !firstPage && ancestorOf<QPrintPreviewWidget>(watched)) {
            firstPage = elapsedMs();
            answered();
            // The clerk has seen the page: the preview closes without printing.
            if (auto *preview = ancestorOf<ReportPreviewDialog>(watched))
                QTimer::singleShot(0, preview, &QDialog::reject);
        }
        return false;
    }

private:
    double elapsedMs() const { return double(m_sinceClick.nsecsElapsed()) / 1e6; }

    QElapsedTimer m_sinceClick;
    QTimer m_tick;
    double m_lastAnswer = 0;
    bool m_progressAtLastAnswer = false;
};

void BM_ClickToPreviewOfTheQueue(benchmark::State &state)
{
    Station s(queueOfTheClerk);
    PreviewReportSink preview(s.prompt, s.screen.get());
    s.context.reportSink = &preview;
    s.command->progressDelayMs = 500; // as the program runs it
    prepareGroupedRun(s, true);
    double progress = 0;
    double freeze = 0;
    double freezeFrom = 0;
    int withProgress = 0;
    for (auto _ : state) {
        ClickWatch watch;
        QTest::mouseClick(s.queue->btnLista, Qt::LeftButton);
        watch.answered();
        if (!watch.firstPage) {
            state.SkipWithError("the preview never showed its page");
            break;
        }
        state.SetIterationTime(*watch.firstPage / 1000);
        if (watch.progressShown) {
            progress += *watch.progressShown;
            ++withProgress;
        }
        if (watch.longestFreeze > freeze) {
            freeze = watch.longestFreeze;
            freezeFrom = watch.longestFreezeFrom;
        }
    }
    state.counters["rows"] = s.screen->cdsOrdPag.rowCount();
    state.counters["progress_shown_ms"] = withProgress ? progress / withProgress : -1;
    state.counters["runs_with_progress"] = withProgress;
    state.counters["longest_freeze_ms"] = freeze;
    state.counters["freeze_from_ms"] = freezeFrom; // when that longest freeze began
}
BENCHMARK(BM_ClickToPreviewOfTheQueue)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
