#include "TFRelatorio.h"

#include "ReportTemplateTable.h"
#include "TdmRelatorios.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "report/Report.h"
#include "report/ReportPainter.h"
#include "report/ReportTemplateError.h"

#include <QFile>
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

namespace kivo {

namespace {
const QString captionGerador = QStringLiteral("Gerador de Relatórios");
const QString labelNome = QStringLiteral("Nome do Relatório");
const QString nameInvalid = QStringLiteral("Nome de Relatório Inválido");
const QString cancelled = QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo");
const QString nomeColumn = QStringLiteral("NOME");
const QString layoutColumn = QStringLiteral("LAYOUT");
const QString padraoColumn = QStringLiteral("PADRAO");
const QString codigoColumn = QStringLiteral("CODIGO");
constexpr int keyRole = Qt::UserRole;

template <typename Button>
Button *named(Button *button, const char *name)
{
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

TFRelatorio::TFRelatorio(TdmRelatorios &module, const QString &formName, Report &report, QWidget *parent)
    : QDialog(parent), FormName(formName), ReportComponent(report), SourceReport(report), m_module(module),
      m_table(std::make_unique<ReportTemplateTable>(formName, report.objectName()))
{
    setObjectName(QStringLiteral("FRelatorio"));
    setWindowTitle(QStringLiteral("Gerênciador de Relatórios - KIVO 8.0"));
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
    connect(btnZoomMais, &QPushButton::clicked, this, [this] { setZoom(ppViewer->zoomFactor() + 0.05); });
    connect(btnZoomMenos, &QPushButton::clicked, this, [this] { setZoom(ppViewer->zoomFactor() - 0.05); });
    connect(btnCancelarVisualizacao, &QPushButton::clicked, this, [this] { lblStatus->clear(); });
    connect(lvRelatorios, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { selectLine(item); });
    connect(lvRelatorios, &QTreeWidget::itemDoubleClicked, this, &TFRelatorio::btnAlterarClick);
    connect(ppViewer, &QPrintPreviewWidget::paintRequested, this, &TFRelatorio::renderPreview);
}

void TFRelatorio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Listar();
}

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
    m_table->first();
}

QString TFRelatorio::selectedName() const
{
    const QTreeWidgetItem *item = lvRelatorios->currentItem();
    return item ? item->text(0) : QString();
}

std::optional<int> TFRelatorio::selectedKey() const
{
    const QTreeWidgetItem *item = lvRelatorios->currentItem();
    if (!item)
        return std::nullopt;
    return item->data(0, keyRole).toInt();
}

bool TFRelatorio::locateSelected()
{
    const std::optional<int> key = selectedKey();
    return key && m_table->locate(codigoColumn, *key);
}

void TFRelatorio::clearSelection()
{
    {
        const QSignalBlocker blocker(lvRelatorios);
        lvRelatorios->setCurrentItem(nullptr);
        lvRelatorios->clearSelection();
    }
    ReportComponent.restoreBuiltInDesign();
    if (m_table->locate(padraoColumn, QStringLiteral("S"))) {
        try {
            ReportComponent.setDesign(ReportTemplate::fromJson(m_table->value(layoutColumn).toByteArray()));
        } catch (const ReportTemplateError &) {
            // An unreadable default prints with the built-in design; printing says so.
        }
    }
    m_previewEmpty = true;
    ppViewer->updatePreview();
}

void TFRelatorio::selectLine(QTreeWidgetItem *item)
{
    for (int i = 0; i < lvRelatorios->topLevelItemCount(); ++i) {
        QTreeWidgetItem *line = lvRelatorios->topLevelItem(i);
        line->setIcon(0, style()->standardIcon(line == item ? QStyle::SP_DialogApplyButton : QStyle::SP_FileIcon));
    }
    if (!item || !locateSelected())
        return;
    ReportComponent.setDesign(ReportTemplate::fromJson(m_table->value(layoutColumn).toByteArray()));
    m_previewEmpty = false;
    ppViewer->updatePreview();
}

void TFRelatorio::renderPreview(QPrinter *printer)
{
    if (m_previewEmpty) {
        lblStatus->clear();
        return;
    }
    const ReportDocument document = ReportComponent.render(m_module.context().clock->now());
    ReportPainter::setupPrinter(document, *printer);
    ReportPainter::print(document, *printer);
    lblStatus->setText(QStringLiteral("%1 página(s)").arg(document.pages.size()));
}

void TFRelatorio::setZoom(double factor)
{
    ppViewer->setZoomMode(QPrintPreviewWidget::CustomZoom);
    ppViewer->setZoomFactor(qMax(0.05, factor));
}

bool TFRelatorio::refuseSupplied(const QString &text)
{
    if (!m_table->isSupplied())
        return false;
    m_module.context().prompt->show(QStringLiteral("Atenção"), text, PromptIcon::Information);
    return true;
}

std::optional<QString> TFRelatorio::askNewName()
{
    Prompt &prompt = *m_module.context().prompt;
    for (;;) {
        const std::optional<QString> name = prompt.input(captionGerador, labelNome, QString());
        if (!name) {
            prompt.show(QStringLiteral("Atenção"), cancelled, PromptIcon::Information);
            return std::nullopt;
        }
        if (!name->trimmed().isEmpty())
            return name->trimmed();
        prompt.show(QStringLiteral("Validação"), nameInvalid, PromptIcon::Warning);
    }
}

void TFRelatorio::btnIncluirClick()
{
    Abilita();
    QByteArray layout;
    try {
        layout = SourceReport.design().toJson();
        ReportComponent.setDesign(SourceReport.design());
    } catch (const std::exception &) {
        throw Error(QStringLiteral("Falha ao Restaurar Layout Laser"));
    }
    if (const std::optional<QString> name = askNewName())
        storeNew(*name, layout);
}

void TFRelatorio::storeNew(const QString &name, const QByteArray &layout)
{
    m_table->appendTemplate(name, layout, m_module.context().clock->now());
    m_table->post();
    if (m_module.save(*m_table))
        Listar();
}

void TFRelatorio::btnAlterarClick()
{
    if (!locateSelected())
        return;
    if (refuseSupplied(QStringLiteral("Esse Relatório não Pode Sofrer Alteração\r\nSe Desejar Altera-lo Clique em "
                                      "\"Opções\" >> \"Copiar\" e Salve com outro nome!")))
        return;
    Prompt &prompt = *m_module.context().prompt;
    if (!m_module.designer) {
        prompt.show(QStringLiteral("Atenção"), QStringLiteral("O editor visual de relatórios não está disponível nesta versão."),
                    PromptIcon::Information);
        return;
    }
    const QByteArray stored = m_table->value(layoutColumn).toByteArray();
    ReportComponent.setDesign(ReportTemplate::fromJson(stored));
    // The designer hands its work back without asking: the one question is this one.
    const bool changed = m_module.designer(ReportComponent, this);
    if (changed && prompt.ask({QStringLiteral("Salvar alterações"),
                               QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"),
                               PromptIcon::Question, Yes | No, Yes}) == Yes) {
        m_table->edit();
        m_table->setValue(layoutColumn, ReportComponent.design().toJson());
        m_table->post();
        if (!m_module.save(*m_table))
            ReportComponent.setDesign(ReportTemplate::fromJson(stored));
    } else {
        ReportComponent.setDesign(ReportTemplate::fromJson(stored));
    }
    m_previewEmpty = false;
    ppViewer->updatePreview();
}

void TFRelatorio::btnExcluirClick()
{
    if (!locateSelected())
        return;
    if (refuseSupplied(QStringLiteral("Esse Relatório não Pode ser Excluído\r\nSe Desejar Altera-lo Clique em "
                                      "\"Opções\" >> \"Copiar\"")))
        return;
    Prompt &prompt = *m_module.context().prompt;
    if (prompt.ask({QStringLiteral("Excluir Relatório"), QStringLiteral("Confirma Exclusão do Relatório Selecionado?"),
                    PromptIcon::Question, Yes | No, Yes}) != Yes)
        return;
    if (!locateSelected()) {
        prompt.show(QStringLiteral("Falha Excluir"), QStringLiteral("Falha ao Tentar Excluir Relatório"), PromptIcon::Error);
        return;
    }
    m_table->remove();
    if (m_module.save(*m_table)) {
        {
            const QSignalBlocker blocker(lvRelatorios);
            delete lvRelatorios->currentItem();
        }
        clearSelection();
    }
}

void TFRelatorio::mnRenomearClick()
{
    if (!locateSelected())
        return;
    if (refuseSupplied(QStringLiteral("Esse Relatório não Pode Sofre Alteração\r\nSe Desejar Altera-lo Clique em "
                                      "\"Opções\" >> \"Copiar\"")))
        return;
    Prompt &prompt = *m_module.context().prompt;
    const std::optional<QString> name = prompt.input(captionGerador, QStringLiteral("Novo nome do Relatório"), selectedName());
    if (!name)
        return;
    if (name->trimmed().isEmpty()) {
        prompt.show(QStringLiteral("Validação"), nameInvalid, PromptIcon::Warning);
        return;
    }
    m_table->edit();
    m_table->setValue(nomeColumn, name->trimmed());
    m_table->post();
    if (m_module.save(*m_table))
        lvRelatorios->currentItem()->setText(0, name->trimmed());
}

void TFRelatorio::mnCopiarClick()
{
    if (!locateSelected())
        return;
    const QByteArray layout = m_table->value(layoutColumn).toByteArray();
    if (const std::optional<QString> name = askNewName())
        storeNew(*name, layout);
}

QString TFRelatorio::exportFileName(const QString &templateName)
{
    QString name = templateName;
    for (const QChar c : QStringLiteral(",.:/*-\u00B4\"()[]{}|"))
        name.remove(c);
    return name + QStringLiteral(".RTM");
}

void TFRelatorio::mnSalvarArquivoClick()
{
    if (!locateSelected()) {
        m_module.context().prompt->show(QStringLiteral("Validação"), QStringLiteral("Selecione um Relatório"),
                                        PromptIcon::Warning);
        return;
    }
    const QString path = chooseSaveFile(QStringLiteral("Korvane Relatorio (*.RTM)"), exportFileName(selectedName()));
    if (path.isEmpty())
        return;
    ReportComponent.setDesign(ReportTemplate::fromJson(m_table->value(layoutColumn).toByteArray()));
    ReportComponent.design().saveToFile(path);
}

void TFRelatorio::mnCarregarArquivoClick()
{
    const QString path = chooseOpenFile(QStringLiteral("Korvane Relatórios (RTM) (*.RTM);;Todos (*.*) (*)"));
    if (path.isEmpty())
        return;
    Prompt &prompt = *m_module.context().prompt;
    const std::optional<QString> name = prompt.input(captionGerador, labelNome, QString());
    if (!name) {
        prompt.show(QStringLiteral("Atenção"), cancelled, PromptIcon::Information);
        return;
    }
    if (name->trimmed().isEmpty()) {
        prompt.show(QStringLiteral("Validação"), nameInvalid, PromptIcon::Warning);
        return;
    }
    ReportTemplate design = ReportTemplate::fromFile(path); // refuses what is not a template of ours
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportTemplateError(QStringLiteral("Não foi possível ler o modelo de relatório \"%1\".").arg(path));
    ReportComponent.setDesign(std::move(design));
    storeNew(name->trimmed(), file.readAll());
}

bool TFRelatorio::saveDefault(std::optional<int> key)
{
    return m_module.setDefaultTemplate(*m_table, key);
}

void TFRelatorio::btnPadraoClick()
{
    if (m_table->isEmpty())
        return;
    saveDefault(selectedKey());
    Desabilita();
    Listar();
}

void TFRelatorio::btnOriginalClick()
{
    if (m_table->isEmpty())
        return;
    Prompt &prompt = *m_module.context().prompt;
    if (prompt.ask({QStringLiteral("Atenção"), QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"),
                    PromptIcon::Question, Yes | No, No}) != Yes)
        return;
    if (!saveDefault(std::nullopt))
        return;
    Desabilita();
    Listar();
    prompt.show(QStringLiteral("Atenção"),
                QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."),
                PromptIcon::Information);
}

void TFRelatorio::btnOKClick()
{
    Prompt &prompt = *m_module.context().prompt;
    if (m_module.save(*m_table))
        prompt.show(QStringLiteral("Atenção"), QStringLiteral("Informações salvas com sucesso!"), PromptIcon::Information);
    else
        prompt.show(QStringLiteral("Erro"), QStringLiteral("Ocorreu algum erro! O layout não foi salvo!"), PromptIcon::Error);
    Desabilita();
}

// On this form the editable controls come down to the preview's "Cancelar" button.
void TFRelatorio::Abilita()
{
    btnCancelarVisualizacao->setEnabled(true);
}

void TFRelatorio::Desabilita()
{
    btnCancelarVisualizacao->setEnabled(false);
}

} // namespace kivo
