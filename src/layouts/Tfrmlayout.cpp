/*
 * Edits one bank's cheque layout, in millimetres, held in cdsLayoutChq. FieldBinding ties each
 * edit to a column of the current row. The first show opens the layout for the bank and creates a
 * row with default measures when none exists. The buttons restore the defaults, preview the sample
 * cheque or print a calibration page from the row as typed, or save it. Closing with unposted or
 * pending changes first asks whether to save.
 */
#include "Tfrmlayout.h"

#include "FieldBinding.h"
#include "LayoutMeasures.h"
#include "LayoutSample.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "module/TDM.h"
#include "report/ReportRenderer.h"
#include "report/ReportSink.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo {

namespace {

const QString Attention = QStringLiteral("Atenção");

// Measures are right-aligned in a fixed 64-pixel box.
QLineEdit *measureBox(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(64);
    return edit;
}

// White text stands out on the teal panel.
QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QLabel *head(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The edits must exist before they are bound, so buildControls runs first. Item columns are
// numbered from 1: edTOP[0] binds TOP1 and edLEFT[6] binds LEFT7.
Tfrmlayout::Tfrmlayout(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm), m_binding(new FieldBinding(dm.cdsLayoutChq, this))
{
    setObjectName(QStringLiteral("frmlayout"));
    setWindowTitle(QStringLiteral("Layout de Impressão do Cheque  * rbuilder *  ( Valores em milímetros )"));
    buildControls();
    m_binding->bind(edNOME, QStringLiteral("NOME"));
    m_binding->bind(edPAGEH, QStringLiteral("PAGEH"));
    m_binding->bind(edPAGEW, QStringLiteral("PAGEW"));
    m_binding->bind(edESPACAOEXTENSO, QStringLiteral("ESPACAOEXTENSO"));
    for (std::size_t i = 0; i < edTOP.size(); ++i) {
        m_binding->bind(edTOP[i], QStringLiteral("TOP%1").arg(i + 1));
        m_binding->bind(edLEFT[i], QStringLiteral("LEFT%1").arg(i + 1));
    }
    connect(btnLayout, &QPushButton::clicked, this, &Tfrmlayout::btnLayoutClick);
    connect(btnVisualizar, &QPushButton::clicked, this, &Tfrmlayout::btnVisualizarClick);
    connect(btnTeste, &QPushButton::clicked, this, &Tfrmlayout::btnTesteClick);
    connect(btnOk, &QPushButton::clicked, this, &Tfrmlayout::btnOkClick);
    connect(btnCancela, &QPushButton::clicked, this, &Tfrmlayout::reject);
}

Tfrmlayout::~Tfrmlayout()
{
    // Anything not saved is dropped with the dataset.
    m_dm.cdsLayoutChq.close();
}

void Tfrmlayout::buildControls()
{
    auto *main = new QVBoxLayout(this);
    // A fixed-size constraint makes the dialog take its contents' size and stops it from being
    // resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    auto *obs = new QLabel(QStringLiteral("Obs: Configurações válidas somente para alinhamento Horizontal"), this);
    QFont obsFont = obs->font();
    obsFont.setBold(true);
    obs->setFont(obsFont);
    main->addWidget(obs);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlPagina"));
    panel->setAutoFillBackground(true);
    QPalette teal = panel->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    panel->setPalette(teal);
    auto *page = new QGridLayout(panel);
    edNOME = new QLineEdit(panel);
    edNOME->setObjectName(QStringLiteral("edNOME"));
    edPAGEH = measureBox(panel, QStringLiteral("edPAGEH"));
    edPAGEW = measureBox(panel, QStringLiteral("edPAGEW"));
    edESPACAOEXTENSO = measureBox(panel, QStringLiteral("edESPACAOEXTENSO"));
    page->addWidget(whiteLabel(QStringLiteral("Descrição:"), panel), 0, 0);
    page->addWidget(edNOME, 0, 1, 1, 5);
    page->addWidget(whiteLabel(QStringLiteral("Desconsidere as Margens da Folha"), panel), 0, 6, 1, 3);
    page->addWidget(whiteLabel(QStringLiteral("Tamanho do Papel em Milimetros"), panel), 1, 0, 1, 3);
    page->addWidget(whiteLabel(QStringLiteral("Altura:"), panel), 2, 0);
    page->addWidget(edPAGEH, 2, 1);
    page->addWidget(whiteLabel(QStringLiteral("mm"), panel), 2, 2);
    page->addWidget(whiteLabel(QStringLiteral("Largura:"), panel), 2, 3);
    page->addWidget(edPAGEW, 2, 4);
    page->addWidget(whiteLabel(QStringLiteral("mm"), panel), 2, 5);
    page->addWidget(whiteLabel(QStringLiteral("Entre  Extensos:"), panel), 2, 6);
    page->addWidget(edESPACAOEXTENSO, 2, 7);
    page->addWidget(whiteLabel(QStringLiteral("mm"), panel), 2, 8);
    main->addWidget(panel);

    auto *grid = new QGridLayout;
    const QStringList heads{QStringLiteral("VALOR"), QStringLiteral("EXTENSO"), QStringLiteral("NOME"),
                            QStringLiteral("CIDADE"), QStringLiteral("DIA"), QStringLiteral("MES"),
                            QStringLiteral("ANO")};
    grid->addWidget(head(QStringLiteral("milimetros"), this), 0, 0);
    grid->addWidget(head(QStringLiteral("ABAIXO"), this), 1, 0);
    grid->addWidget(head(QStringLiteral("A DIREITA"), this), 2, 0);
    // The headings follow the TOP/LEFT numbering: DIA is the fifth heading, so its edits are
    // edTOP5 and edLEFT5.
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(head(heads[i], this), 0, i + 1);
        edTOP[std::size_t(i)] = measureBox(this, QStringLiteral("edTOP%1").arg(i + 1));
        edLEFT[std::size_t(i)] = measureBox(this, QStringLiteral("edLEFT%1").arg(i + 1));
        grid->addWidget(edTOP[std::size_t(i)], 1, i + 1);
        grid->addWidget(edLEFT[std::size_t(i)], 2, i + 1);
    }
    main->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    btnLayout = button(QStringLiteral("btnLayout"), QStringLiteral("&Layout"));
    btnVisualizar = button(QStringLiteral("btnVisualizar"), QStringLiteral("&Visualizar "));
    btnTeste = button(QStringLiteral("btnTeste"), QStringLiteral("&Teste em Papel"));
    btnTeste->setToolTip(QStringLiteral("Imprime o cheque de exemplo em papel comum, com o contorno do cheque e "
                                        "uma régua em milímetros, para conferir sobre um cheque em branco"));
    buttons->addStretch();
    btnOk = button(QStringLiteral("btnOk"), QStringLiteral("&Ok"));
    btnCancela = button(QStringLiteral("btnCancela"), QStringLiteral("&Cancela"));
    for (QPushButton *b : {btnLayout, btnVisualizar, btnTeste, btnCancela})
        b->setAutoDefault(false);
    btnOk->setDefault(true);
    main->addLayout(buttons);
}

// FormShow runs only on the first show, after the base class has handled the event; later shows
// leave the row as it is.
void Tfrmlayout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The bank comes from cdsBancos when it is open and has a current row; otherwise it is the first
// parameter cdsLayoutChq was opened with.
QString Tfrmlayout::bankCode() const
{
    const CachedTable &banks = m_dm.cdsBancos;
    if (banks.isOpen() && banks.currentRow() >= 0)
        return banks.value(QStringLiteral("BANCO")).toString();
    return m_dm.cdsLayoutChq.params().value(0).toString();
}

void Tfrmlayout::FormShow()
{
    const QString bank = bankCode();
    m_dm.openLayout(bank);
    CachedTable &layout = m_dm.cdsLayoutChq;
    // A bank with no saved layout gets a new row carrying its code, the bank's SIGLA as NOME when
    // a bank row is current, and the default measures.
    if (layout.isEmpty()) {
        layout.append();
        layout.setValue(QStringLiteral("BANCO"), bank);
        const CachedTable &banks = m_dm.cdsBancos;
        if (banks.isOpen() && banks.currentRow() >= 0)
            layout.setValue(QStringLiteral("NOME"), banks.value(QStringLiteral("SIGLA")));
        LayoutMeasures::defaultsFor(bank).applyTo(layout);
    }
    // The edits show the new values only after refresh.
    m_binding->refresh();
}

bool Tfrmlayout::isEditing() const
{
    const CachedTable::State state = m_dm.cdsLayoutChq.state();
    // Edit or Insert means the current row has changes that are not yet posted.
    return state == CachedTable::State::Edit || state == CachedTable::State::Insert;
}

void Tfrmlayout::btnLayoutClick()
{
    const PromptButton answer = m_context.prompt->ask(
        {Attention, QStringLiteral("Deseja restaurar as configurações iniciais do layout do cheque?"),
         PromptIcon::Question, Yes | No | Cancel, Yes});
    // No, Cancel or closing the prompt all leave the row untouched.
    if (answer != Yes)
        return;
    CachedTable &layout = m_dm.cdsLayoutChq;
    // The defaults replace the row's measures only on screen; they are stored only when the layout
    // is saved.
    layout.edit();
    LayoutMeasures::defaultsFor(bankCode()).applyTo(layout);
}

bool Tfrmlayout::saveLayout()
{
    // With nothing unposted or pending, there is nothing to save and no message is shown.
    if (!isEditing() && !m_dm.cdsLayoutChq.hasPendingChanges())
        return true;
    if (!m_dm.save(m_dm.cdsLayoutChq))
        return false;
    m_context.prompt->show(Attention, QStringLiteral("Layout salvo com Sucesso !"), PromptIcon::Information);
    btnCancela->setFocus();
    return true;
}

void Tfrmlayout::btnOkClick()
{
    // A failed save keeps the dialog open with the row as typed, to be corrected.
    if (saveLayout())
        accept();
}

void Tfrmlayout::reject()
{
    const CachedTable &layout = m_dm.cdsLayoutChq;
    // A closed dataset, or one with no changes, closes without asking; answering no drops the
    // changes.
    if (layout.isOpen() && (isEditing() || layout.hasPendingChanges())) {
        const bool save = m_context.prompt->confirm(Attention, QStringLiteral("Deseja Salvar as alterações efetuadas ?"));
        // A failed save keeps the dialog open, so what was typed is not lost.
        if (save && !saveLayout())
            return;
    }
    QDialog::reject();
}

void Tfrmlayout::btnVisualizarClick()
{
    // The sample uses the measures of the row as typed, saved or not; no data rows are passed to
    // the renderer.
    const ReportTemplate design = LayoutSample::design(LayoutSample::measuresOf(m_dm.cdsLayoutChq));
    m_context.reportSink->present(ReportRenderer(design, {}, m_context.clock->now()).render());
}

void Tfrmlayout::btnTesteClick()
{
    // The calibration page is built from the same measures as the preview.
    const ReportTemplate design = LayoutSample::calibrationDesign(LayoutSample::measuresOf(m_dm.cdsLayoutChq));
    m_context.reportSink->present(ReportRenderer(design, {}, m_context.clock->now()).render());
}

void Tfrmlayout::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter move to the next field instead of pressing a button; all other keys, Esc
    // among them, go to QDialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kivo
