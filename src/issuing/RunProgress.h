#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace kivo {

// The progress window of a long print run. It appears once the run has taken `delayMs` (half
// a second by default) from the window's creation, so a short run shows nothing. Its "Cancelar" can be pressed in
// every stage that may still stop; a stage that must run to its end (recording cheques that
// were printed) shows no cancel button. A negative delay never shows the window.
class RunProgress {
public:
    explicit RunProgress(QWidget *parent, int delayMs = 500);
    ~RunProgress();
    RunProgress(const RunProgress &) = delete;
    RunProgress &operator=(const RunProgress &) = delete;

    void startStage(const QString &label, int total, bool cancellable);
    // Tells that `done` of the stage's steps are done; false once the user cancelled.
    bool step(int done);
    bool cancelled() const;
    void close();

private:
    QWidget *m_parent;
    int m_delayMs;
    QElapsedTimer m_sinceStart;
    QPointer<QProgressDialog> m_dialog;
    QString m_label;
    int m_percentShown = 0; // of the stage, as the window shows it
    bool m_cancelled = false;
};

} // namespace kivo
