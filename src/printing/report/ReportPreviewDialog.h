#pragma once

#include "ReportDocument.h"
#include "SentPages.h"

#include <QDialog>
#include <QPrinter>

class QAction;
class QLabel;
class QPrintPreviewWidget;

namespace kivo {

class Prompt;

// The preview of a finished report, from which the user prints or saves a PDF file. Printing
// goes through the system's print dialog and sends exactly the pages it was asked for: the
// range or the page shown, drawn with a progress window whose "Cancelar" takes the job back
// (a partial PDF file is removed). A printer that cannot take a job back keeps the pages drawn
// before the cancel, and sent() says so. A document of cheques prints one copy only, and its
// PDF saved from here is marked as a copy: a cheque leaves the program only as a print.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const ReportDocument &document, Prompt &prompt, QWidget *parent = nullptr);

    // The pages printed from this preview; none when it was closed without printing.
    SentPages sent() const { return m_sent; }

    // The marking of every page of a cheque document saved as PDF.
    static inline const QString copyMark = QStringLiteral("CÓPIA SEM VALOR");

    // The pages (counted from 0) that the print dialog's choice covers: all of them, those of
    // its page ranges, or `currentPage`.
    static QList<int> chosenPages(const QPrinter &printer, int pageCount, int currentPage);

    // How long the drawing runs before its progress window shows.
    int progressDelayMs = 500;

    QAction *actImprimir;
    QAction *actSalvarPdf;
    QPrintPreviewWidget *preview;

private:
    void buildToolBar();
    void print();
    void savePdf();
    // Draws the pages on the printer with the progress window; what reached the printer.
    SentPages draw(QPrinter &printer, const QList<int> &pages);
    void showPageNumber();
    // A job for a system printer, which the spooler takes or refuses (not a file).
    static bool toSpooler(const QPrinter &printer);

    const ReportDocument &m_document;
    Prompt &m_prompt;
    QPrinter m_previewPrinter{QPrinter::HighResolution};
    QLabel *m_pageNumber = nullptr;
    SentPages m_sent;
};

} // namespace kivo
