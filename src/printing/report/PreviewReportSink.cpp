#include "PreviewReportSink.h"

#include "ReportPainter.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace kivo {

void PreviewReportSink::present(const ReportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::setupPrinter(document, printer);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(document.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter *target) { ReportPainter::print(document, *target); });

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
    dialog.exec();
}

} // namespace kivo
