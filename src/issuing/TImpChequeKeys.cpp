/*
 * Routes the key presses and focus moves that the screen's event filter catches on its controls.
 * Each key becomes an EntryKey, and IssuingEntryRules turns it into an outcome: close the screen,
 * move to the next field or to a named control, run a cheque-number search, or consume the key.
 * Focus moves are ignored when a window or popup takes the focus, and while m_quietFocus is set.
 * Otherwise, leaving a field runs the loader or exit handler bound to it, with the port's
 * focusChanging flag raised for the whole call. keyPreview is cleared on entering the amount or
 * cheque number, and set again on leaving the cheque number, bank or agency.
 */
#include "TImpCheque.h"
#include "DocumentLoading.h"

#include "CommitmentLoader.h"
#include "BankAccountLoader.h"
#include "IssuingEntryRules.h"
#include "IssuingScreenPort.h"
#include "PaymentOrderLoader.h"
#include "RefundLoader.h"
#include "TransferLoader.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>

// The issuing screen's keys and focus moves: each goes to the entry rule or load that owns it.
namespace kivo {

// editingShortcut is true when the event matches any of the five editing sequences, so the rules
// can tell them apart from plain typing; the rules also get keyPreview, chequeDataSetting and
// whether the amount field is enabled.
bool TImpCheque::keyPress(QWidget *widget, QKeyEvent *event)
{
    EntryKey key{event->key(), event->text(), false};
    for (const auto editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                               QKeySequence::Redo})
        key.editingShortcut = key.editingShortcut || event->matches(editing);
    const EntryOutcome outcome = IssuingEntryRules::keyPressed(widget->objectName(), key,
                                                               {keyPreview, chequeDataSetting, edValorCH->isEnabled()});
    // Returns at once, so no later step acts on a screen that is closing.
    if (outcome.closeScreen) {
        close();
        return true;
    }
    // An outcome can ask for both moves; the named focus is applied after focusNextChild, so it
    // wins. An empty or unknown name finds no control in m_controls, and the focus stays where
    // focusNextChild put it.
    if (outcome.nextField)
        focusNextChild();
    if (auto *target = m_controls.value(outcome.focus)) {
        target->setFocus(Qt::OtherFocusReason);
        // Selecting only applies to line edits; the caret goes to the start first, then the whole
        // text is selected, so typing replaces it.
        if (auto *edit = qobject_cast<QLineEdit *>(target); edit && outcome.selectAll) {
            edit->setCursorPosition(0);
            edit->selectAll();
        }
    }
    // The search names the per-mode cheque-number field whose loader runs its search; any other
    // value runs none.
    if (outcome.search == QLatin1String("edChequeO"))
        m_orders->chequeSearched();
    else if (outcome.search == QLatin1String("edNumCheque"))
        m_transfers->chequeSearched();
    else if (outcome.search == QLatin1String("edChequeR"))
        m_refunds->chequeSearched();
    // A consumed key stops here; otherwise eventFilter lets it reach the control.
    return outcome.consumed;
}

// keyPreview goes into the rules' context on every key, so clearing it here changes how keys are
// handled while the amount or cheque number is being typed.
void TImpCheque::onFocusIn(QWidget *widget)
{
    if (widget == edBanco)
        m_commitments->bankEntered();
    else if (widget == edValorCH || widget == edCheque)
        keyPreview = false;
}

void TImpCheque::onFocusOut(QWidget *widget)
{
    // Raised for every branch below; the scope guard lowers it again on any exit from the
    // function.
    m_port->focusChanging = true;
    const auto done = qScopeGuard([this] { m_port->focusChanging = false; });
    // The cached preview layout for the bank code now in edBanco is dropped before bankLeft runs,
    // so that refreshPreview draws with a fresh layout and not a stale one.
    if (widget == edBanco || widget == edAgencia) {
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

// Installed on every child widget by buildControls. Focus events always return false, so the
// controls still receive them.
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
        // m_quietFocus covers the focus moves the screen makes itself, during setup and after
        // closing.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || m_quietFocus)
            return false;
        // A number entered other than by a click is selected, so that typing replaces it.
        if (event->type() == QEvent::FocusIn && widget == edCheque && reason != Qt::MouseFocusReason)
            edCheque->selectAll();
        if (event->type() == QEvent::FocusIn)
            onFocusIn(widget);
        else
            onFocusOut(widget);
        return false;
    }
    default:
        return false;
    }
}

} // namespace kivo
