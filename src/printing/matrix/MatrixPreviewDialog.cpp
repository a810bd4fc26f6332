/*
 * Shows a page view in a scroll area under a toolbar of four actions; the page shown is the one
 * printed or saved. Loading a file replaces the page through showPage, which also refreshes the
 * format label. Printing sends the page by the route fixed at construction and then accepts the
 * dialog, which MatrixPrinter::deliver reads as sent. Set-up edits the printer's own set-up, so a
 * change made there also applies to later prints through the same printer.
 */
#include "MatrixPreviewDialog.h"

#include "MatrixPageFile.h"
#include "MatrixPageView.h"
#include "MatrixPrinter.h"
#include "MatrixSetupDialog.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace kivo {

namespace {
const QString FileFilter = QStringLiteral("Impressão matricial (*.mtx)");
}

MatrixPreviewDialog::MatrixPreviewDialog(const MatrixPage &page, const MatrixDelivery &delivery,
                                         MatrixPrinter &printer, QWidget *parent)
    : QDialog(parent)
    , m_delivery(delivery)
    , m_printer(printer)
    , m_view(new MatrixPageView)
    , lblFormato(new QLabel(this))
{
    setWindowTitle(delivery.caption);
    setObjectName(QStringLiteral("MatrixPreviewDialog"));

    auto *toolBar = new QToolBar(this);
    actImprimir = toolBar->addAction(QStringLiteral("&Imprimir"), this, &MatrixPreviewDialog::print);
    actConfigurar = toolBar->addAction(QStringLiteral("&Configurar"), this, &MatrixPreviewDialog::configure);
    actSalvar = toolBar->addAction(QStringLiteral("&Salvar"), this, &MatrixPreviewDialog::save);
    actAbrir = toolBar->addAction(QStringLiteral("&Abrir"), this, &MatrixPreviewDialog::load);
    actImprimir->setObjectName(QStringLiteral("actImprimir"));
    actConfigurar->setObjectName(QStringLiteral("actConfigurar"));
    actSalvar->setObjectName(QStringLiteral("actSalvar"));
    actAbrir->setObjectName(QStringLiteral("actAbrir"));
    toolBar->addWidget(lblFormato);

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_view);
    scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(scroll);
    resize(900, 600);
    showPage(page);
}

const MatrixPage &MatrixPreviewDialog::page() const
{
    return m_view->page();
}

void MatrixPreviewDialog::showPage(const MatrixPage &page)
{
    m_view->setPage(page);
    const MatrixPageFormat &format = page.format();
    lblFormato->setText(QStringLiteral("  %1 linhas x %2 colunas, %3 lpp, %4 cpp")
                            .arg(format.lines)
                            .arg(format.columns)
                            .arg(format.linesPerInch)
                            .arg(static_cast<int>(format.pitch)));
}

void MatrixPreviewDialog::print()
{
    // The printer's set-up at this moment decides the command set and the port, so a set-up
    // changed through configure is used here.
    m_printer.print(page(), m_delivery.route);
    accept();
}

void MatrixPreviewDialog::configure()
{
    MatrixSetupDialog dialog(m_printer.setup(), this);
    // Only an accepted set-up dialog replaces the set-up; cancelling keeps the old one.
    if (dialog.exec() == QDialog::Accepted)
        m_printer.setup() = dialog.setup();
}

void MatrixPreviewDialog::save()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar"), QString(), FileFilter);
    // An empty path means the file dialog was cancelled, so nothing is written.
    if (!path.isEmpty())
        MatrixPageFile::save(page(), path);
}

void MatrixPreviewDialog::load()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(), FileFilter);
    // The loaded page brings its own format, so a later print uses the file's grid and not the
    // grid of the original job.
    if (!path.isEmpty())
        showPage(MatrixPageFile::load(path));
}

} // namespace kivo
