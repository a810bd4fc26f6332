#include "PreviewReportSink.h"

#include "ReportPreviewDialog.h"

#include <QScreen>

namespace kivo {

SentPages PreviewReportSink::present(const ReportDocument &document)
{
    ReportPreviewDialog dialog(document, m_prompt, m_parent);
    dialog.progressDelayMs = progressDelayMs;
    // Maximised; without a window manager the state alone would keep the dialog's small size.
    if (const QScreen *screen = dialog.screen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
    return dialog.sent();
}

} // namespace kivo
