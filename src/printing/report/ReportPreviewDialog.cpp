/*
 * Shows a rendered report in a print preview, with toolbar actions to print, save a PDF, zoom and
 * move between pages. The preview widget redraws through the paintRequested handler, which paints
 * every page behind a cancellable progress window. print() asks for a printer and pages, refuses
 * several copies of a cheque run or an empty page choice, and checks the spooler queue. It then
 * calls draw(), which paints the chosen pages and records in m_sent which of them were actually
 * sent, taking the job back after a cancel or a failure where it can. savePdf() writes the whole
 * document, marked as a copy when it holds cheques.
 */
#include "ReportPreviewDialog.h"

#include "ReportPainter.h"
#include "context/Prompt.h"
#include "spooler/PrintSpooler.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QToolBar>
#include <QVBoxLayout>

namespace kivo {

ReportPreviewDialog::ReportPreviewDialog(const ReportDocument &document, Prompt &prompt, QWidget *parent)
    : QDialog(parent), m_document(document), m_prompt(prompt)
{
    setWindowTitle(document.title);
    // The preview printer gets the report's paper and bin, so previewed pages have the same size
    // as printed ones.
    ReportPainter::setupPrinter(document, m_previewPrinter);
    preview = new QPrintPreviewWidget(&m_previewPrinter, this);
    preview->setObjectName(QStringLiteral("preview"));
    // Drawing a long run takes time: a progress window shows after a moment, and its
    // "Cancelar" stops the drawing of the preview (nothing is printed by it).
    connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *target) {
        // The progress range is the document's page count, since the preview always draws every
        // page.
        QProgressDialog progress(QStringLiteral("Montando as páginas..."), QStringLiteral("Cancelar"), 0,
                                 int(m_document.pages.size()), this);
        progress.setWindowTitle(m_document.title);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(progressDelayMs);
        // Once Cancelar is pressed, the callback answers false and the preview stops at the
        // current page. The result of print is ignored because a failed preview shows nothing.
        ReportPainter::print(m_document, *target, [&progress](int done, int) {
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    });
    connect(preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreviewDialog::showPageNumber);
    // A positive zoomPercent becomes a factor, so 150 gives 1.5. Zero or a negative value fits the
    // page to the widget's width.
    if (m_document.zoomPercent > 0) {
        preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview->setZoomFactor(m_document.zoomPercent / 100.0);
    } else {
        preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The toolbar is added to the layout before the preview, so it sits above it. buildToolBar
    // reaches the layout through layout(), so the layout must be created first.
    buildToolBar();
    layout->addWidget(preview);
}

void ReportPreviewDialog::buildToolBar()
{
    auto *toolBar = new QToolBar(this);
    layout()->addWidget(toolBar);
    // Using the toolbar as the connection's context ties each action's slot to the toolbar's
    // lifetime. The object name lets each action be found by name.
    const auto add = [toolBar](const QString &text, const char *name, auto slot) {
        QAction *action = toolBar->addAction(text);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, toolBar, slot);
        return action;
    };
    actImprimir = add(QStringLiteral("Imprimir"), "actImprimir", [this] { print(); });
    actSalvarPdf = add(QStringLiteral("Salvar PDF"), "actSalvarPdf", [this] { savePdf(); });
    toolBar->addSeparator();
    add(QStringLiteral("Aumentar"), "actAumentar", [this] { preview->zoomIn(); });
    add(QStringLiteral("Diminuir"), "actDiminuir", [this] { preview->zoomOut(); });
    add(QStringLiteral("Largura da página"), "actLargura", [this] { preview->fitToWidth(); });
    add(QStringLiteral("Página inteira"), "actPaginaInteira", [this] { preview->fitInView(); });
    toolBar->addSeparator();
    // Page numbers of the preview widget start at 1.
    add(QStringLiteral("Primeira"), "actPrimeira", [this] { preview->setCurrentPage(1); });
    add(QStringLiteral("Anterior"), "actAnterior", [this] { preview->setCurrentPage(preview->currentPage() - 1); });
    m_pageNumber = new QLabel(toolBar);
    toolBar->addWidget(m_pageNumber);
    add(QStringLiteral("Próxima"), "actProxima", [this] { preview->setCurrentPage(preview->currentPage() + 1); });
    add(QStringLiteral("Última"), "actUltima", [this] { preview->setCurrentPage(preview->pageCount()); });
    toolBar->addSeparator();
    add(QStringLiteral("Fechar"), "actFechar", [this] { reject(); });
}

void ReportPreviewDialog::showPageNumber()
{
    // Runs on every previewChanged signal, so the label follows both navigation and redraws.
    m_pageNumber->setText(QStringLiteral(" Página %1 de %2 ").arg(preview->currentPage()).arg(preview->pageCount()));
}

// Returns 0-based page indices. Printer ranges are 1-based, so a range of 2-3 on a five-page
// report gives [1, 2]. Pages asked for beyond pageCount are never reached by the loop, and an
// empty range list selects every page. Selection is treated as all pages.
QList<int> ReportPreviewDialog::chosenPages(const QPrinter &printer, int pageCount, int currentPage)
{
    QList<int> pages;
    for (int page = 0; page < pageCount; ++page) {
        switch (printer.printRange()) {
        case QPrinter::PageRange:
            if (printer.pageRanges().isEmpty() || printer.pageRanges().contains(page + 1))
                pages << page;
            break;
        case QPrinter::CurrentPage:
            // currentPage is 0-based here. A value outside the report gives an empty list, which
            // print() reports.
            if (page == currentPage)
                pages << page;
            break;
        case QPrinter::AllPages:
        case QPrinter::Selection:
            pages << page;
            break;
        }
    }
    return pages;
}

void ReportPreviewDialog::print()
{
    const int pageCount = int(m_document.pages.size());
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::setupPrinter(m_document, printer);
    QPrintDialog dialog(&printer, this);
    // Print to file, page ranges, page size and current page are offered. setMinMax then limits
    // ranges to the report's pages.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The copy count is checked after the dialog and before anything is drawn, so a cheque run is
    // never sent with more than one copy.
    if (m_document.chequePages && printer.copyCount() > 1) {
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("Cada cheque é impresso uma só vez: escolha 1 cópia. Nada foi impresso."),
                      PromptIcon::Warning);
        return;
    }
    // The preview's current page is 1-based; chosenPages expects it 0-based.
    const QList<int> pages = chosenPages(printer, pageCount, preview->currentPage() - 1);
    if (pages.isEmpty()) {
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("As páginas escolhidas não existem: este relatório tem %1. Nada foi impresso.")
                          .arg(pageCount),
                      PromptIcon::Warning);
        return;
    }
    // The queue chosen in the dialog may have gone or stopped since the dialog listed it.
    if (const auto problem = toSpooler(printer) ? PrintSpooler::problemWith(printer.printerName()) : std::nullopt) {
        m_prompt.show(QStringLiteral("Erro"), *problem, PromptIcon::Error);
        return;
    }
    // m_sent keeps draw's result for the dialog's caller. The dialog is accepted even when nothing
    // was sent, since draw has already shown any error.
    m_sent = draw(printer, pages);
    accept();
}

SentPages ReportPreviewDialog::draw(QPrinter &printer, const QList<int> &pages)
{
    QProgressDialog progress(QStringLiteral("Montando as páginas..."), QStringLiteral("Cancelar"), 0,
                             int(pages.size()), this);
    progress.setWindowTitle(m_document.title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    SentPages sent;
    bool takenBack = false;
    // On cancel, the callback marks the run cancelled and tries to abort the job before stopping
    // the drawing.
    const std::optional<int> drawn = ReportPainter::printPages(m_document, printer, pages, [&](int done, int) {
        progress.setValue(done);
        if (!progress.wasCanceled())
            return true;
        sent.cancelled = true;
        takenBack = printer.abort(); // not every printer can take a job back
        return false;
    });
    // A file is taken back by removing it: none of a cancelled or failed job is left to print.
    const QString file = printer.outputFileName();
    // Output counts as taken back when the file was removed or never came to exist. The file is
    // left alone when abort already took the job back.
    if ((sent.cancelled || !drawn) && !takenBack && !file.isEmpty())
        takenBack = QFile::remove(file) || !QFile::exists(file);
    // A cancelled run shows no error. The message names the printer only when the job was going to
    // the spooler.
    if (!drawn && !sent.cancelled)
        m_prompt.show(QStringLiteral("Erro"),
                      toSpooler(printer)
                          ? QStringLiteral("A impressora %1 não aceitou a impressão. Nada foi impresso.")
                                .arg(printer.printerName())
                          : QStringLiteral("A impressora ou o arquivo não aceitou a impressão. Nada foi impresso."),
                      PromptIcon::Error);
    // The job was handed to the spooler when the drawing ended; whether it took it is known
    // only from the spooler.
    if (drawn && !sent.cancelled && toSpooler(printer)) {
        // A job refused by the spooler returns with no pages recorded as sent.
        if (const auto refusal = PrintSpooler::refusalOfLastJob(printer.printerName())) {
            m_prompt.show(QStringLiteral("Erro"), *refusal, PromptIcon::Error);
            return sent;
        }
    }
    // Only the pages actually drawn are recorded: with 10 chosen and a cancel after the fourth,
    // drawn is 4 and pages 0 to 3 count as sent unless the job was taken back.
    if (drawn && !takenBack)
        sent.pages = pages.first(*drawn);
    return sent;
}

bool ReportPreviewDialog::toSpooler(const QPrinter &printer)
{
    // A job goes to the spooler only in the native format with no output file. Any other
    // combination writes a file.
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

void ReportPreviewDialog::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"),
                                                      m_document.title + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // A PDF of cheques saved for reference is not a cheque issued: it is marked as a copy.
    ReportPainter::writePdf(m_document, path, m_document.chequePages ? copyMark : QString());
}

} // namespace kivo
