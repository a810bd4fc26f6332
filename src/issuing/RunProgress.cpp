#include "RunProgress.h"

#include <QProgressDialog>

namespace kivo {

RunProgress::RunProgress(QWidget *parent, int delayMs) : m_parent(parent), m_delayMs(delayMs)
{
    m_sinceStart.start();
}

RunProgress::~RunProgress()
{
    close();
}

void RunProgress::startStage(const QString &label, int total, bool cancellable)
{
    m_cancelled = false; // a stage stops only for a cancel of its own
    if (m_delayMs < 0)
        return;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setWindowTitle(QStringLiteral("Impressão da lista de OP"));
        m_dialog->setMinimumWidth(420); // the caption and the count read whole under a window manager
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, [this] { m_cancelled = true; });
    }
    m_label = label;
    m_percentShown = 0;
    // The delay runs from the start of the run, not of each stage: a run of short stages that
    // adds up to a long one shows its window as soon as a single long stage would.
    const qint64 waited = m_sinceStart.elapsed();
    m_dialog->setMinimumDuration(m_dialog->isVisible() || waited >= m_delayMs ? 0 : int(m_delayMs - waited));
    m_dialog->setCancelButtonText(cancellable ? QStringLiteral("Cancelar") : QString());
    m_dialog->setRange(0, total);
    m_dialog->setValue(0);
    m_dialog->setLabelText(QStringLiteral("%1 (0 de %2)").arg(label).arg(total));
}

bool RunProgress::step(int done)
{
    if (!m_dialog)
        return !m_cancelled;
    // Drawn again only when its percentage moves, and at the end: a window drawn for each of a
    // thousand cheques would take longer than the cheques.
    const int total = m_dialog->maximum();
    const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
    if (percent == m_percentShown && done < total)
        return !m_cancelled;
    m_percentShown = percent;
    m_dialog->setLabelText(QStringLiteral("%1 (%2 de %3)").arg(m_label).arg(done).arg(m_dialog->maximum()));
    // A modal progress window lets the events through here, so "Cancelar" is seen at once.
    m_dialog->setValue(done);
    return !m_cancelled;
}

bool RunProgress::cancelled() const
{
    return m_cancelled;
}

void RunProgress::close()
{
    delete m_dialog;
}

} // namespace kivo
