/*
 * Edits the bank register kept in the data module's shared cdsBancos table, with the controls
 * following that table's state. FieldBinding ties the three line edits to BANCO, NOME and SIGLA
 * and reports edits. updateStates enables the browsing buttons and grid while browsing, and the
 * edit panel while in Edit or Insert. Incluir and Alterar put the table into Insert or Edit. OK
 * posts and saves through the data module, while Cancelar, Esc and closing the window cancel.
 * Excluir asks BankUsage before deleting, Layout opens the layout editor on cdsLayoutChq for the
 * current bank, and Habilitar posts the bank row, gives it a starting layout, then saves it.
 */
#include "TFRMBancos.h"

#include "BankListReport.h"
#include "BankUsage.h"
#include "FieldBinding.h"
#include "LayoutMeasures.h"
#include "TableGrid.h"
#include "Tfrmlayout.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "module/ShowConstraintError.h"
#include "module/TDM.h"
#include "report/Report.h"
#include "report/ReportSink.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo {

TFRMBancos::TFRMBancos(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm), m_binding(new FieldBinding(dm.cdsBancos, this))
{
    setObjectName(QStringLiteral("FRMBancos"));
    setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    // The close-button hint is not among these flags, unlike the flags of the personalised-layout
    // screen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();
    // Binding comes after buildControls because the edits it ties to fields are created there.
    m_binding->bind(edBANCO, QStringLiteral("BANCO"));
    m_binding->bind(edNOME, QStringLiteral("NOME"));
    m_binding->bind(edSIGLA, QStringLiteral("SIGLA"));
    // Every edit the binding reports re-runs updateStates, so the enabled controls match the
    // table's state.
    connect(m_binding, &FieldBinding::edited, this, &TFRMBancos::updateStates);
    m_dm.open(m_dm.cdsBancos);
    // Sets the initial enabled state from the table just opened.
    updateStates();
}

TFRMBancos::~TFRMBancos()
{
    m_dm.cdsBancos.close();
}

void TFRMBancos::buildControls()
{
    auto *main = new QVBoxLayout(this);
    auto *toolBar = new QHBoxLayout;
    auto tool = [this, toolBar](const QString &name, const QString &caption, const QString &hint) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        // With autoDefault off, none of these buttons becomes the dialog's default button, so
        // Enter does not click them.
        b->setAutoDefault(false);
        toolBar->addWidget(b);
        return b;
    };
    btnExcluir = tool(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"),
                      QStringLiteral("Eliminar Banco Selecionado na Lista"));
    btnIncluir = tool(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), QStringLiteral("Incluir novo Banco"));
    btnAlterar = tool(QStringLiteral("btnAlterar"), QStringLiteral("&Alterar"),
                      QStringLiteral("Alterar Banco Selecionado na Lista"));
    btnImprimir = tool(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"),
                       QStringLiteral("Imprimir Lista de Bancos"));
    btnLayout = tool(QStringLiteral("btnLayout"), QStringLiteral("&Layout"),
                     QStringLiteral("Posições de impressão do cheque deste banco em impressoras laser e jato de tinta"));
    toolBar->addStretch();
    main->addLayout(toolBar);

    pnlEdicao = new QGroupBox(this);
    pnlEdicao->setObjectName(QStringLiteral("pnlEdicao"));
    auto *form = new QFormLayout(pnlEdicao);
    edBANCO = new QLineEdit(pnlEdicao);
    edBANCO->setObjectName(QStringLiteral("edBANCO"));
    edBANCO->setFixedWidth(60);
    // Only edBANCO and edNOME get the filter; Enter in edSIGLA takes the dialog's normal handling.
    edBANCO->installEventFilter(this);
    edNOME = new QLineEdit(pnlEdicao);
    edNOME->setObjectName(QStringLiteral("edNOME"));
    edNOME->installEventFilter(this);
    edSIGLA = new QLineEdit(pnlEdicao);
    edSIGLA->setObjectName(QStringLiteral("edSIGLA"));
    edSIGLA->setFixedWidth(180);
    btnHabilitar = new QPushButton(QStringLiteral("Habilitar Banco"), pnlEdicao);
    btnHabilitar->setObjectName(QStringLiteral("btnHabilitar"));
    btnHabilitar->setAutoDefault(false);
    form->addRow(QStringLiteral("Codigo"), edBANCO);
    form->addRow(QStringLiteral("Descrição"), edNOME);
    auto *siglaRow = new QHBoxLayout;
    siglaRow->addWidget(edSIGLA);
    siglaRow->addStretch();
    siglaRow->addWidget(btnHabilitar);
    form->addRow(QStringLiteral("Sigla"), siglaRow);
    main->addWidget(pnlEdicao);

    grdBancos = new TableGrid(m_dm.cdsBancos,
                              {QStringLiteral("BANCO"), QStringLiteral("SIGLA"), QStringLiteral("NOME"),
                               QStringLiteral("DTINIC"), QStringLiteral("CONVENIO")},
                              {QStringLiteral("Banco"), QStringLiteral("Sigla"), QStringLiteral("Nome"),
                               QStringLiteral("Início"), QStringLiteral("Convênio")},
                              this);
    grdBancos->setObjectName(QStringLiteral("grdBancos"));
    grdBancos->setMinimumSize(640, 260);
    grdBancos->horizontalHeader()->resizeSection(0, 60);
    grdBancos->horizontalHeader()->resizeSection(1, 140);
    grdBancos->horizontalHeader()->resizeSection(2, 260);
    grdBancos->horizontalHeader()->resizeSection(3, 90);
    main->addWidget(grdBancos, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancelar);
    main->addLayout(bottom);

    connect(btnIncluir, &QPushButton::clicked, this, &TFRMBancos::btnIncluirClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TFRMBancos::btnAlterarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TFRMBancos::btnExcluirClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TFRMBancos::btnImprimirClick);
    connect(btnLayout, &QPushButton::clicked, this, &TFRMBancos::btnLayoutClick);
    connect(btnHabilitar, &QPushButton::clicked, this, &TFRMBancos::btnHabilitarClick);
    // btnOKClick posts and saves but never accepts, so OK and a grid double-click keep the screen
    // open.
    connect(btnOK, &QPushButton::clicked, this, &TFRMBancos::btnOKClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFRMBancos::btnCancelarClick);
    connect(grdBancos, &QTableView::doubleClicked, this, &TFRMBancos::btnOKClick);
}

bool TFRMBancos::isEditing() const
{
    const CachedTable::State state = m_dm.cdsBancos.state();
    // Edit and Insert both count as editing; Browse and the other states do not.
    return state == CachedTable::State::Edit || state == CachedTable::State::Insert;
}

void TFRMBancos::updateStates()
{
    const bool editing = isEditing();
    // While a row is edited, the grid and the actions that would change the current row or open
    // other screens are disabled.
    for (QWidget *browsing : std::initializer_list<QWidget *>{btnIncluir, btnAlterar, btnExcluir, grdBancos, btnLayout})
        browsing->setEnabled(!editing);
    pnlEdicao->setEnabled(editing);
    btnHabilitar->setEnabled(editing);
    // The code of a registered bank is its key and cannot change.
    edBANCO->setEnabled(m_dm.cdsBancos.state() == CachedTable::State::Insert);
}

void TFRMBancos::openBanks()
{
    // Opens cdsBancos only when it is closed, so an open table is left as it is before each append
    // or edit.
    if (!m_dm.cdsBancos.isOpen())
        m_dm.open(m_dm.cdsBancos);
}

void TFRMBancos::locate(const QString &bank)
{
    // An empty code, such as the picker returns with no row, leaves the current row where opening
    // put it.
    if (!bank.isEmpty())
        m_dm.cdsBancos.locate(QStringLiteral("BANCO"), bank);
}

void TFRMBancos::btnIncluirClick()
{
    openBanks();
    m_dm.cdsBancos.append();
    // Insert state enables edBANCO, the only state in which the code can be typed.
    updateStates();
    edBANCO->setFocus();
}

void TFRMBancos::btnAlterarClick()
{
    openBanks();
    m_dm.cdsBancos.edit();
    updateStates();
    edNOME->setFocus();
}

void TFRMBancos::btnOKClick()
{
    CachedTable &banks = m_dm.cdsBancos;
    // Post only runs while editing, but save runs in every state, so OK also saves changes already
    // posted.
    if (isEditing())
        banks.post();
    m_dm.save(banks);
    updateStates();
}

void TFRMBancos::cancelEdit()
{
    m_dm.cancel(m_dm.cdsBancos);
    updateStates();
    btnIncluir->setFocus();
}

void TFRMBancos::btnCancelarClick()
{
    // Shown as a non-modal child window, Cancelar does nothing while browsing.
    if (isEditing())
        cancelEdit();
    else if (isModal())
        QDialog::reject();
}

void TFRMBancos::reject()
{
    if (isEditing())
        cancelEdit();
    else
        QDialog::reject();
}

void TFRMBancos::closeEvent(QCloseEvent *event)
{
    // Pending edits are dropped before the base class handles the close.
    if (isEditing())
        m_dm.cancel(m_dm.cdsBancos);
    QDialog::closeEvent(event);
}

void TFRMBancos::btnExcluirClick()
{
    CachedTable &banks = m_dm.cdsBancos;
    // With no open table or no current row there is nothing to delete.
    if (!banks.isOpen() || banks.currentRow() < 0)
        return;
    const QString bank = banks.value(QStringLiteral("BANCO")).toString();
    // BankUsage returns a message when the bank may not be deleted; the message is shown and
    // nothing is removed.
    if (const auto refusal = BankUsage::of(m_dm, bank).refusal(bank)) {
        m_context.prompt->show(QStringLiteral("Atenção"), *refusal, PromptIcon::Warning);
        return;
    }
    const PromptButton answer = m_context.prompt->ask(
        {QStringLiteral("Confirma"), QStringLiteral("Excluir Banco?"), PromptIcon::Question, Ok | Cancel, Cancel});
    if (answer != Ok)
        return;
    banks.remove();
    // A bank the database still refuses to let go (its personalised layout) stays listed.
    if (!m_dm.save(banks))
        banks.cancelUpdates();
    updateStates();
}

void TFRMBancos::btnImprimirClick()
{
    // The report takes its design and data from BankListReport and prints to the context's report
    // sink, with the clock's current time passed to print.
    Report report(QStringLiteral("rbBancos"), BankListReport::design());
    report.data() = BankListReport::data(m_dm);
    report.print(*m_context.reportSink, m_context.clock->now());
}

void TFRMBancos::btnLayoutClick()
{
    const CachedTable &banks = m_dm.cdsBancos;
    if (!banks.isOpen() || banks.currentRow() < 0)
        return;
    // The editor is not given the bank, so the bank code is set as the cdsLayoutChq parameter
    // before the editor is created.
    m_dm.cdsLayoutChq.setParams({banks.value(QStringLiteral("BANCO"))});
    {
        // The block destroys the editor before focus returns to OK.
        Tfrmlayout editor(m_context, m_dm, this);
        editor.exec();
    }
    btnOK->setFocus();
}

bool TFRMBancos::enableLayout()
{
    CachedTable &banks = m_dm.cdsBancos;
    CachedTable &layout = m_dm.cdsLayoutChq;
    const QString bank = banks.value(QStringLiteral("BANCO")).toString();
    // Loads the rows of cdsLayoutChq for this bank.
    m_dm.openLayout(bank);
    // A bank with no layout gets one new row. For bank 001 with SIGLA ABC, the row has BANCO 001,
    // NOME ABC and the starting measures.
    if (layout.isEmpty()) {
        layout.append();
        layout.setValue(QStringLiteral("BANCO"), bank);
        layout.setValue(QStringLiteral("NOME"), banks.value(QStringLiteral("SIGLA")));
        LayoutMeasures::starting().applyTo(layout);
    }
    bool saved = true;
    // Only the row just appended leaves Browse state. A bank that already had a layout saves
    // nothing here, and saved stays true.
    if (layout.state() != CachedTable::State::Browse) {
        // saveCachedChanges reports success as zero. Each apply failure is then shown through
        // ShowConstraintError, whatever the result.
        saved = saveCachedChanges(layout, m_dm.Conexao(), m_dm.activeTransaction, m_dm.TDHabilitar) == 0;
        for (const CachedTable::ApplyFailure &failure : layout.applyFailures())
            ShowConstraintError(*m_context.prompt, *m_context.environment, failure.message);
    }
    // The layout table is closed on both success and failure.
    layout.close();
    return saved;
}

void TFRMBancos::btnHabilitarClick()
{
    if (!isEditing())
        return;
    // The bank row must be complete before it gets a layout: a blank code is refused here.
    m_dm.cdsBancos.post();
    // After the post the table is back in Browse state, so the controls are refreshed before the
    // layout step.
    updateStates();
    // The layout is saved before the bank row. When the layout fails, the posted bank change is
    // left unsaved and no success message appears.
    if (!enableLayout())
        return;
    if (!m_dm.save(m_dm.cdsBancos))
        return;
    updateStates();
    m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Habilitado com Sucesso !"),
                           PromptIcon::Information);
}

bool TFRMBancos::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in edNOME moves focus on and is consumed, so it never reaches the dialog's own key
    // handling.
    if (watched == edNOME && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    // In edBANCO, Enter and Down move to the next control and Up to the previous one; other keys
    // pass through.
    if (watched == edBANCO && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            focusNextChild();
            return true;
        case Qt::Key_Up:
            focusPreviousChild();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kivo
