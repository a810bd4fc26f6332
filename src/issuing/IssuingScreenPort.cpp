/*
 * Connects the issuing and printing logic to the real widgets of the TImpCheque screen. Fields are
 * reached by name through the controls hash, and lookup dialogs are run modally with the screen as
 * their parent. The first group of methods serves data entry: reading and writing named fields,
 * moving the focus, showing messages and running each lookup. Every lookup returns nothing when
 * its dialog is not accepted. The second group gives the print commands the request and the
 * window, sets values on fixed widgets, and unmarks queue rows after a run.
 */
#include "IssuingScreenPort.h"

#include "PaymentOrderQueue.h"
#include "RadioGroup.h"
#include "TImpCheque.h"
#include "context/AppContext.h"

#include "TFListBancos.h"
#include "TFListConta.h"
#include "TLocalizaCheq.h"
#include "TLocalizaReceita.h"
#include "TfrmlocalizaEmpenho.h"
#include "TfrmpesqTransf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

namespace kivo {

namespace {

// The chosen row of an accepted lookup; nothing when it was closed or no row was chosen.
template <typename Lookup> std::optional<QVariantMap> chosenRow(Lookup &lookup)
{
    // Any result but Accepted, closing the dialog included, gives nothing.
    if (lookup.exec() != QDialog::Accepted)
        return std::nullopt;
    QVariantMap row = lookup.selectedRow();
    // An accepted dialog with no chosen row gives an empty map, which is treated the same as a
    // closed dialog.
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

} // namespace

IssuingScreenPort::IssuingScreenPort(TImpCheque &screen, AppContext &context, TDM &dm,
                                     const QHash<QString, QWidget *> &controls)
    : m_screen(screen), m_context(context), m_dm(dm), m_controls(controls)
{
}

QString IssuingScreenPort::text(const QString &field) const
{
    // An unknown name gives a null widget, which every cast rejects, so the text is empty.
    QWidget *control = m_controls.value(field);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    return {};
}

void IssuingScreenPort::apply(const FieldAssignments &fields)
{
    for (const auto &[name, value] : fields.items()) {
        // A name with no control, or with a widget of another kind, is skipped without notice.
        QWidget *control = m_controls.value(name);
        // payeeCode is checked first and is stored on the screen object rather than in any widget,
        // even when the hash maps that name to a control.
        if (name == QLatin1String("payeeCode"))
            m_screen.payeeCode = value;
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(value);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(value);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            memo->setPlainText(value);
    }
}

void IssuingScreenPort::moveFocus(const QString &field)
{
    QWidget *widget = m_controls.value(field);
    if (!widget)
        return;
    // While the focus is changing, the call is deferred to the next turn of the event loop.
    // Because the widget is the context object, Qt drops the call if the widget is destroyed
    // first.
    if (focusChanging)
        QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    else
        widget->setFocus(Qt::OtherFocusReason);
}

void IssuingScreenPort::showChequeTab()
{
    m_screen.PageControl1->setCurrentIndex(0);
}

void IssuingScreenPort::tell(const QString &message, PromptIcon icon)
{
    // Every message sent this way carries the title "Validação".
    m_context.prompt->show(QStringLiteral("Validação"), message, icon);
}

std::optional<QVariantMap> IssuingScreenPort::chooseCommitment(const QString &dateFilter,
                                                               const QString &commitmentFilter)
{
    TfrmlocalizaEmpenho lookup(m_context, m_dm, &m_screen);
    lookup.setDateFilter(dateFilter);
    // The date filter is always set. The commitment filter is set only when one was given.
    if (!commitmentFilter.isEmpty())
        lookup.setCommitmentFilter(commitmentFilter);
    return chosenRow(lookup);
}

std::optional<QVariantMap> IssuingScreenPort::chooseOrderLine(const LookupQuery &query, const QString &typedOrder)
{
    TLocalizaCheq lookup(m_context, m_dm, &m_screen);
    lookup.setQuery(query);
    // Fills the lookup's order field with what the clerk typed, so the search opens on it.
    if (!typedOrder.isEmpty())
        lookup.edtOp->setText(typedOrder);
    return chosenRow(lookup);
}

std::optional<QVariant> IssuingScreenPort::chooseTransfer(const LookupQuery &query)
{
    TfrmpesqTransf lookup(m_context, m_dm, query, &m_screen);
    if (lookup.exec() != QDialog::Accepted)
        return std::nullopt;
    // This lookup gives the chosen transfer's number as a single value instead of a row.
    return lookup.NTransf();
}

std::optional<QVariantMap> IssuingScreenPort::chooseRefund(const LookupQuery &query, const QString &typedEntry,
                                                           const QString &typedCheque)
{
    TLocalizaReceita lookup(m_context, m_dm, &m_screen);
    lookup.setQuery(query);
    if (!typedEntry.isEmpty())
        lookup.edtOp->setText(typedEntry);
    if (!typedCheque.isEmpty())
        lookup.edtCheq->setText(typedCheque);
    return chosenRow(lookup);
}

std::optional<QVariantMap> IssuingScreenPort::chooseBank()
{
    TFListBancos list(m_context, m_dm, &m_screen);
    if (list.exec() != QDialog::Accepted)
        return std::nullopt;
    // The bank list's choice is packed as a row holding the code under BANCO and the name under
    // NOME.
    return QVariantMap{{QStringLiteral("BANCO"), list.banco()}, {QStringLiteral("NOME"), list.nome()}};
}

std::optional<QVariantMap> IssuingScreenPort::chooseAccount(const QString &bank)
{
    TFListConta list(m_context, m_dm, bank, &m_screen);
    if (list.exec() != QDialog::Accepted)
        return std::nullopt;
    // The account row also carries the bank, as the account list reports it.
    return QVariantMap{{QStringLiteral("CONTA"), list.conta()},
                       {QStringLiteral("AGENCIA"), list.agencia()},
                       {QStringLiteral("BANCO"), list.banco()}};
}

// --- the print commands' side ---------------------------------------------------------------

PrintRequest IssuingScreenPort::request()
{
    return m_screen.printRequest();
}

QWidget *IssuingScreenPort::window()
{
    return &m_screen;
}

void IssuingScreenPort::showBankName(const QString &name)
{
    m_screen.lblBanco->setText(name);
}

void IssuingScreenPort::chooseBank(const QString &bank)
{
    m_screen.edBanco->setText(bank);
}

void IssuingScreenPort::setChequeNumber(const QString &number)
{
    m_screen.edCheque->setText(number);
}

void IssuingScreenPort::setOrderLineNumber(const QString &number)
{
    // The order line's own number goes to varCHEQUE, which is kept apart from the edCheque that
    // setChequeNumber fills.
    m_screen.varCHEQUE->setText(number);
}

void IssuingScreenPort::setPertoChekMode(int item)
{
    m_screen.RGPerto_Check->setItemIndex(item);
}

void IssuingScreenPort::unmarkQueueRows(const QList<int> &positions)
{
    // The positions are queue positions, and the queue itself clears the marks on them.
    m_screen.orderQueue->unmark(positions);
}

void IssuingScreenPort::close()
{
    m_screen.close();
}

} // namespace kivo
