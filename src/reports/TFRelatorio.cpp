/*
 * Builds the template manager dialog and keeps its list, its table cursor and its preview in step.
 * Listar rereads the table and fills the tree, storing each row's CODIGO on its line. Selecting a
 * line locates that CODIGO in the table, loads its layout into ReportComponent and asks the
 * preview to repaint. renderPreview then draws the report, unless m_previewEmpty says the
 * selection was cleared. The list's signals are blocked while it is rebuilt or emptied, so
 * selectLine only runs for real user selections.
 */
#include "TFRelatorio.h"

#include "Named.h"
#include "ReportTemplateTable.h"
#include "TdmRelatorios.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "report/Report.h"
#include "report/ReportPainter.h"
#include "report/ReportTemplateError.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The template manager's controls, its list of templates and the preview of the selected one.

namespace kivo {

namespace {
// Each line's CODIGO is kept under this role in column 0, so commands find their row by key even
// when two templates share a name.
constexpr int keyRole = Qt::UserRole;

} // namespace

// ReportComponent and SourceReport are both bound to the same report passed in here. The table is
// built for the pair (formName, report's object name).
TFRelatorio::TFRelatorio(TdmRelatorios &module, const QString &formName, Report &report, QWidget *parent)
    : QDialog(parent), FormName(formName), ReportComponent(report), SourceReport(report), m_module(module),
      m_table(std::make_unique<ReportTemplateTable>(formName, report.objectName()))
{
    setObjectName(QStringLiteral("FRelatorio"));
    setWindowTitle(QStringLiteral("Gerênciador de Relatórios - KIVO 8.0"));
    // The file dialogs are installed here, before any command can use them. Tests may replace them
    // afterwards.
    chooseSaveFile = [this](const QString &filter, const QString &proposed) {
        return QFileDialog::getSaveFileName(this, QString(), proposed, filter);
    };
    chooseOpenFile = [this](const QString &filter) { return QFileDialog::getOpenFileName(this, QString(), QString(), filter); };
    buildControls();
}

TFRelatorio::~TFRelatorio() = default;

void TFRelatorio::buildControls()
{
    auto *tools = new QHBoxLayout;
    btnIncluir = named(new QPushButton(QStringLiteral("Incluir"), this), "btnIncluir");
    btnAlterar = named(new QPushButton(QStringLiteral("Alterar"), this), "btnAlterar");
    btnExcluir = named(new QPushButton(QStringLiteral("Excluir"), this), "btnExcluir");
    btnOpcoes = named(new QToolButton(this), "btnOpcoes");
    btnOpcoes->setText(QStringLiteral("Opções"));
    btnOpcoes->setPopupMode(QToolButton::InstantPopup);
    // The menu is parented to its tool button, which shows it on click (InstantPopup).
    mnOpcoes = named(new QMenu(btnOpcoes), "mnOpcoes");
    mnRenomear = named(mnOpcoes->addAction(QStringLiteral("Renomear")), "mnRenomear");
    mnCopiar = named(mnOpcoes->addAction(QStringLiteral("Copiar")), "mnCopiar");
    mnSalvarArquivo = named(mnOpcoes->addAction(QStringLiteral("Salvar em Arquivo")), "mnSalvarArquivo");
    mnCarregarArquivo = named(mnOpcoes->addAction(QStringLiteral("Carregar de Arquivo")), "mnCarregarArquivo");
    btnOpcoes->setMenu(mnOpcoes);
    btnPadrao = named(new QPushButton(QStringLiteral("Padrão"), this), "btnPadrao");
    btnOriginal = named(new QPushButton(QStringLiteral("Original"), this), "btnOriginal");
    for (QWidget *w : std::initializer_list<QWidget *>{btnIncluir, btnAlterar, btnExcluir, btnOpcoes})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(btnPadrao);
    tools->addWidget(btnOriginal);

    lvRelatorios = named(new QTreeWidget(this), "lvRelatorios");
    lvRelatorios->setHeaderLabels({QStringLiteral("Nome do Relatório"), QStringLiteral("Data/Hora"), QStringLiteral("Padrão")});
    lvRelatorios->setColumnWidth(0, 420);
    lvRelatorios->setColumnWidth(1, 140);
    lvRelatorios->setRootIsDecorated(false);

    m_printer = std::make_unique<QPrinter>();
    ppViewer = named(new QPrintPreviewWidget(m_printer.get(), this), "ppViewer");
    // The whole page: a narrow cheque fitted to the width shows only a few huge letters.
    ppViewer->setZoomMode(QPrintPreviewWidget::FitInView);
    lblStatus = named(new QLabel(this), "lblStatus");
    btnCancelarVisualizacao = named(new QPushButton(QStringLiteral("Cancelar"), this), "btnCancelarVisualizacao");
    btnZoomMais = named(new QPushButton(QStringLiteral("+"), this), "btnZoomMais");
    btnZoomMenos = named(new QPushButton(QStringLiteral("-"), this), "btnZoomMenos");
    btnOK = named(new QPushButton(QStringLiteral("Ok"), this), "btnOK");
    btnSair = named(new QPushButton(QStringLiteral("Sair"), this), "btnSair");
    auto *bottom = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{lblStatus, btnCancelarVisualizacao, btnZoomMais, btnZoomMenos})
        bottom->addWidget(w);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnSair);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(new QLabel(QStringLiteral("Selecione o Relatório Abaixo"), this));
    layout->addWidget(lvRelatorios, 1);
    layout->addWidget(ppViewer, 2);
    layout->addLayout(bottom);
    resize(800, 700);

    connect(btnIncluir, &QPushButton::clicked, this, &TFRelatorio::btnIncluirClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TFRelatorio::btnAlterarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TFRelatorio::btnExcluirClick);
    connect(mnRenomear, &QAction::triggered, this, &TFRelatorio::mnRenomearClick);
    connect(mnCopiar, &QAction::triggered, this, &TFRelatorio::mnCopiarClick);
    connect(mnSalvarArquivo, &QAction::triggered, this, &TFRelatorio::mnSalvarArquivoClick);
    connect(mnCarregarArquivo, &QAction::triggered, this, &TFRelatorio::mnCarregarArquivoClick);
    connect(btnPadrao, &QPushButton::clicked, this, &TFRelatorio::btnPadraoClick);
    connect(btnOriginal, &QPushButton::clicked, this, &TFRelatorio::btnOriginalClick);
    connect(btnOK, &QPushButton::clicked, this, &TFRelatorio::btnOKClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Each click steps the zoom by 0.05. setZoom leaves fit-in-view mode, so the step applies to
    // the current factor.
    connect(btnZoomMais, &QPushButton::clicked, this, [this] { setZoom(ppViewer->zoomFactor() + 0.05); });
    connect(btnZoomMenos, &QPushButton::clicked, this, [this] { setZoom(ppViewer->zoomFactor() - 0.05); });
    connect(btnCancelarVisualizacao, &QPushButton::clicked, this, [this] { lblStatus->clear(); });
    // Every change of current line, including to none, goes through selectLine.
    connect(lvRelatorios, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { selectLine(item); });
    // A double click opens the designer, the same as the "Alterar" button.
    connect(lvRelatorios, &QTreeWidget::itemDoubleClicked, this, &TFRelatorio::btnAlterarClick);
    // The preview widget calls back here whenever updatePreview is requested or its page needs
    // painting.
    connect(ppViewer, &QPrintPreviewWidget::paintRequested, this, &TFRelatorio::renderPreview);
}

// The list is reread each time the dialog is shown, after the base class has handled the event.
void TFRelatorio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Listar();
}

// Signals are blocked so that clearing and refilling the tree does not run selectLine with
// half-built lines. The table is closed and reopened so that it reflects what other commands
// saved. Lines follow the query's ORDER BY NOME, and a null MODIFICADO shows an empty date.
void TFRelatorio::Listar()
{
    lvRelatorios->blockSignals(true);
    lvRelatorios->clear();
    if (m_table->isOpen())
        m_table->close();
    m_table->open(m_module.conexao());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QVariant when = m_table->value(row, m_table->columnIndex(QStringLiteral("MODIFICADO")));
        auto *item = new QTreeWidgetItem(lvRelatorios, {m_table->value(row, m_table->columnIndex(nomeColumn)).toString(),
                                                        when.isNull() ? QString()
                                                                      : ReportTemplateTable::fromStoredTime(when.toDouble())
                                                                            .toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                                                        m_table->value(row, m_table->columnIndex(padraoColumn)).toString()});
        item->setData(0, keyRole, m_table->value(row, m_table->columnIndex(codigoColumn)));
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
    lvRelatorios->blockSignals(false);
    // Leaves the table cursor on the first row; no line is selected in the tree.
    m_table->first();
}

QString TFRelatorio::selectedName() const
{
    const QTreeWidgetItem *item = lvRelatorios->currentItem();
    // Column 0 holds the name; an empty text means no line is selected.
    return item ? item->text(0) : QString();
}

std::optional<int> TFRelatorio::selectedKey() const
{
    const QTreeWidgetItem *item = lvRelatorios->currentItem();
    if (!item)
        return std::nullopt;
    // The stored CODIGO of the current line; no value when no line is current.
    return item->data(0, keyRole).toInt();
}

bool TFRelatorio::locateSelected()
{
    const std::optional<int> key = selectedKey();
    // False with no selection or when the CODIGO is no longer in the table. On success the table
    // cursor sits on that row for the caller's value() reads.
    return key && m_table->locate(codigoColumn, *key);
}

void TFRelatorio::clearSelection()
{
    {
        // The blocker keeps the deselection from reaching selectLine, which would find no row to
        // locate.
        const QSignalBlocker blocker(lvRelatorios);
        lvRelatorios->setCurrentItem(nullptr);
        lvRelatorios->clearSelection();
    }
    // The built-in design is restored first, so it remains in use when no row has PADRAO 'S' or
    // its layout cannot be read.
    ReportComponent.restoreBuiltInDesign();
    // Finds the first row marked 'S'; its layout becomes the report's design.
    if (m_table->locate(padraoColumn, QStringLiteral("S"))) {
        try {
            ReportComponent.setDesign(ReportTemplate::fromJson(m_table->value(layoutColumn).toByteArray()));
        } catch (const ReportTemplateError &) {
            // An unreadable default prints with the built-in design; printing says so.
        }
    }
    // The repaint triggered below then only clears the status line.
    m_previewEmpty = true;
    ppViewer->updatePreview();
}

void TFRelatorio::selectLine(QTreeWidgetItem *item)
{
    for (int i = 0; i < lvRelatorios->topLevelItemCount(); ++i) {
        QTreeWidgetItem *line = lvRelatorios->topLevelItem(i);
        // The current line gets the check icon and every other line gets the file icon.
        line->setIcon(0, style()->standardIcon(line == item ? QStyle::SP_DialogApplyButton : QStyle::SP_FileIcon));
    }
    // A null item, or a key missing from the table, leaves the design and the preview unchanged.
    if (!item || !locateSelected())
        return;
    ReportComponent.setDesign(ReportTemplate::fromJson(m_table->value(layoutColumn).toByteArray()));
    m_previewEmpty = false;
    // The repaint requested here reaches renderPreview through paintRequested.
    ppViewer->updatePreview();
}

void TFRelatorio::renderPreview(QPrinter *printer)
{
    if (m_previewEmpty) {
        lblStatus->clear();
        return;
    }
    // The report is rendered at the clock's current time. The printer's page setup is taken from
    // the document before the pages are painted onto it.
    const ReportDocument document = ReportComponent.render(m_module.context().clock->now());
    ReportPainter::setupPrinter(document, *printer);
    ReportPainter::print(document, *printer);
    lblStatus->setText(QStringLiteral("%1 página(s)").arg(document.pages.size()));
}

void TFRelatorio::setZoom(double factor)
{
    ppViewer->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // The factor never goes below 0.05. For example, 0.08 - 0.05 = 0.03 is raised to 0.05.
    ppViewer->setZoomFactor(qMax(0.05, factor));
}


// On this form the editable controls come down to the preview's "Cancelar" button.
void TFRelatorio::Abilita()
{
    btnCancelarVisualizacao->setEnabled(true);
}

void TFRelatorio::Desabilita()
{
    // Called after a default is chosen or saved.
    btnCancelarVisualizacao->setEnabled(false);
}

} // namespace kivo
