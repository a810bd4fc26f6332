#include "PreviewReportSink.h"

#include "ReportPainter.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QScreen>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace kivo {

JobResult PreviewReportSink::present(const ReportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::setupPrinter(document, printer);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(document.title);
    // Drawing a long run takes time, for the preview and again for the printer: a progress
    // window shows after half a second, and its "Cancelar" stops the drawing. A print whose
    // drawing was cancelled is aborted, so it counts as not printed.
    bool lastDrawingCancelled = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document, &dialog, &lastDrawingCancelled](QPrinter *target) {
                         QProgressDialog progress(QStringLiteral("Montando as páginas..."), QStringLiteral("Cancelar"),
                                                  0, int(document.pages.size()), &dialog);
                         progress.setWindowTitle(document.title);
                         progress.setWindowModality(Qt::WindowModal);
                         progress.setMinimumDuration(500);
                         lastDrawingCancelled = false;
                         ReportPainter::print(document, *target, [&](int done, int) {
                             progress.setValue(done);
                             lastDrawingCancelled = progress.wasCanceled();
                             return !lastDrawingCancelled;
                         });
                         if (lastDrawingCancelled)
                             target->abort();
                     });

    if (auto *toolBar = dialog.findChild<QToolBar *>()) {
        QAction *savePdf = toolBar->addAction(QStringLiteral("Salvar PDF"));
        QObject::connect(savePdf, &QAction::triggered, &dialog, [&dialog, &document] {
            const QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("Salvar PDF"),
                                                              document.title + QStringLiteral(".pdf"),
                                                              QStringLiteral("PDF (*.pdf)"));
            if (!path.isEmpty())
                ReportPainter::writePdf(document, path);
        });
    }
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        if (document.zoomPercent > 0) {
            view->setZoomMode(QPrintPreviewWidget::CustomZoom);
            view->setZoomFactor(document.zoomPercent / 100.0);
        } else {
            view->setZoomMode(QPrintPreviewWidget::FitToWidth);
        }
    }
    // Maximised; without a window manager the state alone would keep the dialog's small size.
    if (const QScreen *screen = dialog.screen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(Qt::WindowMaximized);
    // The preview accepts itself only after its print dialog was accepted and the job sent.
    const bool printed = dialog.exec() == QDialog::Accepted;
    return printed && !lastDrawingCancelled ? JobResult::Sent : JobResult::Cancelled;
}

} // namespace kivo
