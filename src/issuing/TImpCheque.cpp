/*
 * Binds the issuing screen's controls to the objects that do the work: the document loaders, the
 * printer choice rules, the print and copy commands and the payment-order queue. The constructor
 * builds the controls, then the screen port and the loading object that the loaders share, then
 * connects the handlers, and only after that runs the creation rules. Printer rules always run on
 * a snapshot of the named controls that is read, changed and written back, followed by a preview
 * redraw. Key and focus events reach keyPress, onFocusIn and onFocusOut through eventFilter. The
 * first show restores the saved printer options and applies the command line, and closing saves
 * the options.
 */
#include "TImpCheque.h"

#include "BankAccountLoader.h"
#include "ChequePreviewModel.h"
#include "ChequePreviewView.h"
#include "CommandLineLoad.h"
#include "CommitmentLoader.h"
#include "ControlStates.h"
#include "CopyCommands.h"
#include "DocumentLoading.h"
#include "Error.h"
#include "IssuingEntryRules.h"
#include "IssuingScreenPort.h"
#include "PaymentOrderLoader.h"
#include "PaymentOrderQueue.h"
#include "PrintCommand.h"
#include "PrinterChoiceRules.h"
#include "PrinterOptionControls.h"
#include "RadioGroup.h"
#include "RefundLoader.h"
#include "TransferLoader.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "devices/Devices.h"
#include "devices/NscheqLibrary.h"
#include "module/TDM.h"
#include "options/PrinterOptionsFile.h"
#include "protocols/ChequeFaceFields.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// The issuing screen's binding: each event of its controls goes to the rule or load that owns
// it (src/issuing/README.md lists where each one lives).
namespace kivo {

TImpCheque::TImpCheque(AppContext &context, TDM &dm, QString chequeSettingsFile, QWidget *parent)
    : QWidget(parent), m_context(context), m_dm(dm), m_chequeSettingsFile(std::move(chequeSettingsFile)),
      m_documents(dm)
{
    setObjectName(QStringLiteral("ImpCheque"));
    setWindowTitle(QStringLiteral("Impressão de Cheques"));
    buildControls();
    // Made after buildControls, so the port and every loader built on it see the finished
    // controls.
    m_port = std::make_unique<IssuingScreenPort>(*this, context, dm, m_controls);
    m_loading = std::make_unique<DocumentLoading>(*m_port, m_documents, *context.clock);
    m_commitments = std::make_unique<CommitmentLoader>(*m_loading);
    m_orders = std::make_unique<PaymentOrderLoader>(*m_loading);
    m_transfers = std::make_unique<TransferLoader>(*m_loading);
    m_refunds = std::make_unique<RefundLoader>(*m_loading);
    m_bankAccount = std::make_unique<BankAccountLoader>(*m_loading);
    printCommand = std::make_unique<PrintCommand>(*this, context, dm, nullptr);
    // The queue's callback is this screen's print handler, so printing from the queue runs the
    // same PrintCommand.
    orderQueue = new PaymentOrderQueue(*this, context, dm, [this] { BitImpressaoClick(); });
    copyCommands = new CopyCommands(*this, context, dm, nullptr);
    connectHandlers();
    // The creation rules run last, on the controls as built and connected.
    runRules(&PrinterChoiceRules::formCreate);
}

TImpCheque::~TImpCheque()
{
    // The order-lines table is closed together with the screen.
    m_dm.cdsCheqOrd.close();
}

void TImpCheque::setReportModule(TdmRelatorios *reports)
{
    printCommand->setReportModule(reports);
    copyCommands->setReportModule(reports);
}

void TImpCheque::BitImpressaoClick()
{
    printCommand->run();
}

void TImpCheque::connectHandlers()
{
    connect(BitImpressao, &QPushButton::clicked, this, &TImpCheque::BitImpressaoClick);
    for (const auto &[button, kind] : modeButtons())
        connect(button, &QRadioButton::clicked, this, [this, kind = kind] { showMode(kind); });

    connect(btnEmpenhos, &QPushButton::clicked, this, [this] { m_commitments->lookup(); });
    connect(edEmpenho, &QLineEdit::textEdited, this, [this] { m_commitments->numberTyped(); });
    connect(btnOp, &QPushButton::clicked, this, [this] { m_orders->lookup(); });
    connect(bitLocTransf, &QPushButton::clicked, this, [this] { m_transfers->lookup(); });
    connect(locReceita, &QPushButton::clicked, this, [this] { m_refunds->lookup(); });
    connect(GridCheqord, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // The table's current row is moved first, so GridCheqordCellClick reads the line that was
        // clicked.
        m_dm.cdsCheqOrd.setCurrentRow(index.row());
        GridCheqordCellClick();
    });
    connect(&m_dm.cdsCheqOrd, &CachedTable::currentRowChanged, this, &TImpCheque::showBaixaLine);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { m_bankAccount->chooseBank(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { m_bankAccount->chooseAccount(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TImpCheque::Memo1Change);
    mirrorChequeNumbers();

    for (const PrinterKindInfo &info : printerKinds()) {
        auto *button = findChild<QRadioButton *>(QLatin1String(info.radioButton));
        connect(button, &QRadioButton::clicked, this, [this, kind = info.kind] {
            // Each printer button runs choosePrinter with its own kind, on a snapshot taken
            // through runRules.
            runRules([kind](ControlStates &states) { PrinterChoiceRules::choosePrinter(states, kind); });
        });
    }
    const QList<QPair<QAbstractButton *, void (*)(ControlStates &)>> options = {
        {chPer, &PrinterChoiceRules::chPerClick},
        {ckFormulario, &PrinterChoiceRules::ckFormularioClick},
        {cheqLayout, &PrinterChoiceRules::cheqLayoutClick},
        {optPertoCOM, &PrinterChoiceRules::optPertoCOMClick},
        {optPertoLPT, &PrinterChoiceRules::optPertoLPTClick}};
    for (const auto &[button, rule] : options)
        connect(button, &QAbstractButton::clicked, this, [this, rule = rule] { runRules(rule); });
    connect(RgPortaSerial, &RadioGroup::clicked, this, &TImpCheque::RgPortaSerialClick);

    for (QLineEdit *field : {edBanco, edValorCH, edFavorecido, edCidade, EdtData, edCheque, edChequeO, edNumCheque,
                             edChequeR})
        connect(field, &QLineEdit::textChanged, this, &TImpCheque::refreshPreview);
    connect(linhasRBuilder, &QSpinBox::valueChanged, this, &TImpCheque::refreshPreview);
    for (QCheckBox *option : {ckCanhoto, chPer})
        connect(option, &QCheckBox::toggled, this, &TImpCheque::refreshPreview);
}

void TImpCheque::mirrorChequeNumbers()
{
    for (QLineEdit *field : {edCheque, edChequeO, edNumCheque, edChequeR})
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            // The rules name the field to copy into, from the field typed in, the mode and the
            // other controls' texts; a name that is not in m_controls, or is not a line edit,
            // copies nothing.
            const QString copy = IssuingEntryRules::chequeNumberCopy(
                field->objectName(), sourceKind(), [this](const QString &name) { return m_port->text(name); });
            if (auto *target = qobject_cast<QLineEdit *>(m_controls.value(copy)))
                target->setText(text);
        });
}

// --- form events ------------------------------------------------------------------------

void TImpCheque::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show sets the screen up; a later show after a hide leaves it as it is.
    if (!m_shown) {
        m_shown = true;
        // The frame that shows the screen moves the focus too, once the screen is set up.
        const auto listen =
            qScopeGuard([this] { QTimer::singleShot(0, this, [this] { m_quietFocus = false; }); });
        FormShow();
    }
}

void TImpCheque::FormShow()
{
    pnlDATA->hide();

    // restore receives the controls' present options, and its result is applied to the controls
    // before afterRestore adjusts them.
    applyOptions(PrinterOptionsFile(m_chequeSettingsFile).restore(printerOptions()));
    runRules(&PrinterChoiceRules::afterRestore);

    edCidade->setText(m_documents.city());
    // A document of the command line that cannot be loaded is reported once the screen is
    // set up: the lock and the settings below hold whatever the load did.
    std::exception_ptr loadError;
    try {
        applyCommandLine();
    } catch (...) {
        loadError = std::current_exception();
    }
    focusModeField();
    runRules(&PrinterChoiceRules::formShow);
    applyLock(m_documents.lockSetting());
    chequeDataSetting = m_documents.chequeDataSetting();
    // The copy tab is hidden on every start.
    PageControl1->setTabVisible(PageControl1->indexOf(TabCopia), false);
    Memo1Change();
    refreshPreview();
    if (loadError)
        std::rethrow_exception(loadError);
}

void TImpCheque::closeEvent(QCloseEvent *event)
{
    // Focus events while closing are ignored, so leaving a field on the way out does not run its
    // exit handler.
    m_quietFocus = true;
    PrinterOptionsFile(m_chequeSettingsFile).save(printerOptions());
    RGPerto_Check->hide();
    event->accept();
}

void TImpCheque::applyCommandLine()
{
    const CommandLineLoad load = CommandLineLoad::parse(m_context.environment->arguments());
    // Without a document on the command line the switch is skipped and the screen keeps its own
    // mode.
    if (!load.loadsDocument())
        return;
    switch (load.kind) {
    case CommandLineLoad::Kind::Nothing:
        return;
    case CommandLineLoad::Kind::OrderLines:
        // Opens the order lines for the number and, if there are any, selects the first one and
        // loads it as a click would.
        chooseMode(SourceKind::PaymentOrder);
        gbBaixa->show();
        m_dm.openCheqOrd(load.number());
        if (!m_dm.cdsCheqOrd.isEmpty()) {
            m_dm.cdsCheqOrd.first();
            GridCheqord->selectRow(0);
            GridCheqordCellClick();
        }
        return;
    case CommandLineLoad::Kind::Transfer:
        // gbBaixa is shown only for the order-lines load; focusModeField reads its visibility to
        // pick the first field.
        gbBaixa->hide();
        chooseMode(SourceKind::BankTransfer);
        m_transfers->commandLine(load.document);
        return;
    case CommandLineLoad::Kind::RevenueEntry:
        gbBaixa->hide();
        chooseMode(SourceKind::RevenueRefund);
        m_refunds->commandLine(load);
        return;
    }
}

void TImpCheque::focusModeField()
{
    // A name that is not in m_controls gives null, and the focus does not move.
    if (QWidget *first = m_controls.value(IssuingEntryRules::firstField(sourceKind(), !gbBaixa->isHidden())))
        first->setFocus();
}

void TImpCheque::applyLock(const QString &lockSetting)
{
    for (const QString &name : IssuingEntryRules::lockedFields(lockSetting)) {
        QWidget *field = m_controls.value(name);
        field->setEnabled(false);
        // A locked field is disabled and its base painted in the button colour, so it reads as not
        // editable.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        field->setPalette(palette);
    }
}

// --- printer choice and modes -----------------------------------------------------------

void TImpCheque::runRules(const std::function<void(ControlStates &)> &rule)
{
    // The snapshot holds only the rules' controls. write puts it back on the screen, and the
    // preview is redrawn because the printer choice changes it.
    ControlStates states = ControlStates::read(*this, PrinterChoiceRules::controls());
    rule(states);
    states.write(*this);
    refreshPreview();
}

void TImpCheque::RgPortaSerialClick()
{
    // Without devices, choosing a port changes nothing.
    if (m_context.devices)
        m_context.devices->nscheq().NSCheq_ChangePort(checkPrinterPortCode(RgPortaSerial->itemIndex()));
}

QList<QPair<QRadioButton *, SourceKind>> TImpCheque::modeButtons() const
{
    return {{empcheck, SourceKind::Commitment},
            {ordemcheck, SourceKind::PaymentOrder},
            {transCheque, SourceKind::BankTransfer},
            {recCheque, SourceKind::RevenueRefund}};
}

void TImpCheque::chooseMode(SourceKind kind)
{
    for (const auto &[button, each] : modeButtons()) {
        if (each == kind) {
            // Signals are blocked while the button is checked, so none of its signals fire;
            // showMode is called once, directly.
            const bool blocked = button->blockSignals(true);
            button->setChecked(true);
            button->blockSignals(blocked);
        }
    }
    showMode(kind);
}

void TImpCheque::showMode(SourceKind kind)
{
    const QList<QPair<QGroupBox *, SourceKind>> groups = {{grupoEmpenho, SourceKind::Commitment},
                                                          {grupoOrdem, SourceKind::PaymentOrder},
                                                          {grupoTransferencia, SourceKind::BankTransfer},
                                                          {grupoReceita, SourceKind::RevenueRefund}};
    for (const auto &[group, each] : groups)
        group->setVisible(each == kind);
    // The refund mode clears only lblContaR and skips both the labels below and the payment-order
    // rules.
    if (kind == SourceKind::RevenueRefund) {
        lblContaR->clear();
        return;
    }
    m_loading->clear({QStringLiteral("lblCFPRO"), QStringLiteral("lblCATEC"), QStringLiteral("lblCODLO")});
    // Choosing the payment-order mode rechecks whether "Selecionar Mais Ordens" may be enabled.
    if (kind == SourceKind::PaymentOrder)
        runRules(&PrinterChoiceRules::paymentOrderModeChosen);
}

// --- the cheque ---------------------------------------------------------------------------

void TImpCheque::ACHA_CHEQUE(const QString &type, const QString &key1, const QString &key2)
{
    m_loading->fillFromEarlierCheque(type, key1, key2);
}

void TImpCheque::edEmpenhoSubExit()
{
    m_commitments->parcelLeft();
}

bool TImpCheque::NoQueueItemMarked()
{
    return orderQueue->noneMarked();
}

void TImpCheque::GridCheqordCellClick()
{
    CachedTable &lines = m_dm.cdsCheqOrd;
    // Nothing happens while the table is closed or has no current row.
    if (!lines.isOpen() || lines.currentRow() < 0)
        return;
    QVariantMap line;
    // The whole current line, every column by name, goes to the loader.
    for (const auto &column : lines.columns())
        line.insert(column.name, lines.value(column.name));
    m_orders->listedLineChosen(line);
}

void TImpCheque::showBaixaLine()
{
    const CachedTable &lines = m_dm.cdsCheqOrd;
    // Without a current row all three labels are cleared.
    const bool hasRow = lines.isOpen() && lines.currentRow() >= 0;
    lblBaixaOrdem->setText(hasRow ? displayText(lines.value(QStringLiteral("ORDPGSEQ"))) : QString());
    lblBaixaCheque->setText(hasRow ? displayText(lines.value(QStringLiteral("CHEQN"))) : QString());
    lblBaixaConta->setText(hasRow ? displayText(lines.value(QStringLiteral("CONTA"))) : QString());
}

void TImpCheque::edValorCHExit()
{
    ValueLeft left;
    try {
        // With no printer checked, the Bematech's rules apply.
        left = IssuingEntryRules::valueLeft(edValorCH->text(), printerKind().value_or(PrinterKind::Bematech));
    } catch (const ConversionError &) {
        // The text stays as typed and the field keeps the focus; the key preview stays off.
        m_port->moveFocus(edValorCH->objectName());
        // The conversion error is rethrown after the focus moves back, so the caller still sees
        // it.
        throw;
    }
    edValorCH->setText(left.text);
    // A refusal keeps the corrected text, warns, and returns the focus to the field; keyPreview
    // turns on only for an accepted value.
    if (left.refusal) {
        m_context.prompt->show(QStringLiteral("Atenção"), *left.refusal, PromptIcon::Warning);
        m_port->moveFocus(edValorCH->objectName());
        return;
    }
    keyPreview = true;
}

void TImpCheque::Memo1Change()
{
    lblLinha->setText(IssuingEntryRules::lineCountCaption(Memo1->toPlainText()));
    // repaint draws the count at once instead of waiting for the event loop.
    lblLinha->repaint();
}

// --- keys and focus -------------------------------------------------------------------------

bool TImpCheque::keyPress(QWidget *widget, QKeyEvent *event)
{
    EntryKey key{event->key(), event->text(), false};
    // Marks the platform's select-all, copy, cut, undo and redo keys, so the rules can tell them
    // from plain typing.
    for (const auto editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                               QKeySequence::Redo})
        key.editingShortcut = key.editingShortcut || event->matches(editing);
    const EntryOutcome outcome = IssuingEntryRules::keyPressed(widget->objectName(), key,
                                                               {keyPreview, chequeDataSetting, edValorCH->isEnabled()});
    // Closing returns at once and skips the focus and search steps.
    if (outcome.closeScreen) {
        close();
        return true;
    }
    if (outcome.nextField)
        focusNextChild();
    // An empty or unknown focus name gives no target.
    if (auto *target = m_controls.value(outcome.focus)) {
        target->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(target); edit && outcome.selectAll) {
            edit->setCursorPosition(0);
            edit->selectAll();
        }
    }
    // A search named by the rules goes to the loader that owns that mode's cheque field.
    if (outcome.search == QLatin1String("edChequeO"))
        m_orders->chequeSearched();
    else if (outcome.search == QLatin1String("edNumCheque"))
        m_transfers->chequeSearched();
    else if (outcome.search == QLatin1String("edChequeR"))
        m_refunds->chequeSearched();
    // true stops the key in the filter; false lets the widget have it.
    return outcome.consumed;
}

void TImpCheque::onFocusIn(QWidget *widget)
{
    // Entering the value or cheque field turns keyPreview off; leaving the bank, agency or cheque
    // field turns it on again.
    if (widget == edBanco)
        m_commitments->bankEntered();
    else if (widget == edValorCH || widget == edCheque)
        keyPreview = false;
}

void TImpCheque::onFocusOut(QWidget *widget)
{
    m_port->focusChanging = true;
    // focusChanging stays raised for the whole exit handler and is lowered by the guard even if
    // the handler throws.
    const auto done = qScopeGuard([this] { m_port->focusChanging = false; });
    if (widget == edBanco || widget == edAgencia) {
        // Leaving the bank or the agency drops the cached preview layout for the bank text, and
        // then the account is reloaded and the preview redrawn.
        m_previewLayouts.forget(edBanco->text());
        m_bankAccount->bankLeft();
        keyPreview = true;
        refreshPreview();
    } else if (widget == edConta) {
        m_bankAccount->accountLeft();
    } else if (widget == edValorCH) {
        edValorCHExit();
    } else if (widget == edCheque) {
        keyPreview = true;
        m_loading->fillNextLeaf();
    } else if (widget == edEmpenho) {
        m_commitments->numberLeft();
    } else if (widget == edEmpenhoSub) {
        m_commitments->parcelLeft();
    } else if (widget == edOrdem) {
        m_orders->numberLeft();
    } else if (widget == edTransf) {
        m_transfers->numberLeft();
    } else if (widget == edReceita) {
        m_refunds->numberLeft();
    } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (!IssuingEntryRules::chequeNumberLeft(field->objectName(), field->text()).isEmpty())
            edCheque->setText(field->text());
    }
}

bool TImpCheque::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(widget, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between the screen's own controls count, not a window or menu taking
        // the focus for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Window activation and popups are ignored, and so is every focus event while m_quietFocus
        // is set during showing and closing.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || m_quietFocus)
            return false;
        // A number entered other than by a click is selected, so that typing replaces it.
        if (event->type() == QEvent::FocusIn && widget == edCheque && reason != Qt::MouseFocusReason)
            edCheque->selectAll();
        if (event->type() == QEvent::FocusIn)
            onFocusIn(widget);
        else
            onFocusOut(widget);
        // Focus events are always passed on, so the widgets still receive them.
        return false;
    }
    default:
        return false;
    }
}

// --- preview --------------------------------------------------------------------------------

void TImpCheque::refreshPreview()
{
    // There is no preview before the first show.
    if (!m_shown)
        return;
    const QString bank = edBanco->text();
    // Only what the preview depends on is read: it is redrawn on every key typed.
    PrinterOptions options;
    // Only these five options are filled in; the rest keep PrinterOptions' defaults.
    options.printerKind = printerKind();
    options.cheqLayout = cheqLayout->isChecked();
    options.linhasRBuilder = linhasRBuilder->value();
    options.ckCanhoto = ckCanhoto->isChecked();
    options.chPer = chPer->isChecked();
    const ChequePreviewModel::Preview preview =
        ChequePreviewModel::build(chequeData(), options, m_previewLayouts.layout(m_dm, bank));
    imgPreview->setDocument(preview.document);
    lblAvisoExtenso->setText(preview.warning());
    // The warning label shows only when it has text.
    lblAvisoExtenso->setVisible(!lblAvisoExtenso->text().isEmpty());
}

} // namespace kivo
