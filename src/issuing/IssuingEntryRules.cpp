/*
 * Decides what the issuing screen does with a key, a value just left, a lock setting or an opened
 * mode, and returns plain values that the screen then applies to its widgets. keyPressed handles
 * Escape under key preview first, then decides whether the form moves on, then applies the rule of
 * the one control the key was pressed in. The amount and cheque fields share digitsAndComma. The
 * cheque tab's edCheque and each mode's own cheque field are paired through modeChequeField, so a
 * number typed in either one is shown in both.
 */
#include "IssuingEntryRules.h"

#include "Money.h"
#include "protocols/AmountLimits.h"

namespace kivo {

namespace {

bool isEnter(const EntryKey &key)
{
    // Qt reports the main Return key and the keypad Enter as different keys, and both count as
    // Enter here.
    return key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
}

// Amounts and cheque numbers take digits, the decimal comma and backspace; Enter goes to
// `enterTarget`. Tab leaves the field, and selecting, copying and undoing type nothing.
void digitsAndComma(const EntryKey &key, const QString &enterTarget, EntryOutcome &outcome)
{
    if (isEnter(key)) {
        outcome.focus = enterTarget;
        outcome.consumed = true;
        return;
    }
    // These keys leave consumed false, so the field still gets them. Caret keys arrive with empty
    // text and pass the same way.
    if (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab || key.editingShortcut || key.text.isEmpty())
        return;
    const QChar c = key.text.front();
    // Only the first typed character is judged. For example '5' and ',' reach the field, while '.'
    // or 'a' is swallowed.
    outcome.consumed = !(c.isDigit() || c == u',' || c == u'\b');
}

const QString chequeField = QStringLiteral("edCheque");

// The cheque number field of each mode's document; a commitment has none.
QString modeChequeField(std::optional<SourceKind> mode)
{
    if (mode == SourceKind::PaymentOrder)
        return QStringLiteral("edChequeO");
    if (mode == SourceKind::BankTransfer)
        return QStringLiteral("edNumCheque");
    if (mode == SourceKind::RevenueRefund)
        return QStringLiteral("edChequeR");
    // A commitment, or no mode at all, gives an empty name, which chequeNumberCopy takes to mean
    // there is nothing to copy.
    return {};
}

} // namespace

EntryOutcome IssuingEntryRules::keyPressed(const QString &control, const EntryKey &key, const EntryContext &context)
{
    EntryOutcome outcome;
    const bool enter = isEnter(key);
    // Escape closes the screen only while the form previews keys, and it returns before any
    // control's rule runs.
    if (context.keyPreview && key.key == Qt::Key_Escape) {
        outcome.closeScreen = true;
        outcome.consumed = true;
        return outcome;
    }
    // The form sees Enter first and moves to the next field; the field's own rule then runs
    // too. The history takes Enter as a line break.
    const bool formTakesEnter = context.keyPreview && enter && control != QLatin1String("Memo1");
    outcome.nextField = formTakesEnter;

    if (control == QLatin1String("edBanco") && enter) {
        // With the value locked, Enter in the bank field skips to the date and selects nothing.
        outcome.focus = context.valueEnabled ? QStringLiteral("edValorCH") : QStringLiteral("EdtData");
        outcome.selectAll = context.valueEnabled;
        outcome.consumed = true;
    } else if (control == QLatin1String("edValorCH")) {
        // Enter in the value field goes to edConta unless the setting is exactly "N". An empty
        // setting also goes to edConta.
        digitsAndComma(key,
                       context.chequeDataSetting != QLatin1String("N") ? QStringLiteral("edConta")
                                                                        : QStringLiteral("BitImpressao"),
                       outcome);
    } else if (control == QLatin1String("edCheque")) {
        digitsAndComma(key, QStringLiteral("BitImpressao"), outcome);
    } else if (control == QLatin1String("edChequeO")) {
        // Typing keeps the loaded line (its key and varCHEQUE), which the print renumbers after asking.
        if (enter)
            outcome.search = control;
        // Keys other than Enter are not consumed, so this field takes any character and not only
        // digits.
        outcome.consumed = enter;
    } else if ((control == QLatin1String("edNumCheque") || control == QLatin1String("edChequeR")) && enter) {
        outcome.search = control;
        outcome.consumed = true;
    } else {
        // Any other control withholds the key only when the form has already taken it as Enter.
        outcome.consumed = formTakesEnter;
    }
    return outcome;
}

ValueLeft IssuingEntryRules::valueLeft(const QString &typed, PrinterKind printer)
{
    const Money amount = Money::parse(typed.trimmed());
    // The text is formatted either way. Only an amount above largestAmountInWordsCents carries a
    // refusal, and that refusal is built for the chosen printer.
    if (amount.cents() <= largestAmountInWordsCents)
        return {amount.format(), std::nullopt};
    return {amount.format(), amountRefusal(printer, amount)};
}

QStringList IssuingEntryRules::lockedFields(const QString &lockSetting)
{
    // Only exactly "S" locks the fields. Any other value, an empty one included, leaves all of
    // them editable.
    if (lockSetting != QLatin1String("S"))
        return {};
    return {QStringLiteral("edValorCH"), QStringLiteral("edFavorecido"), QStringLiteral("edCidade"),
            QStringLiteral("edConta"),   QStringLiteral("edAgencia"),    QStringLiteral("edReceita")};
}

QString IssuingEntryRules::lineCountCaption(const QString &history)
{
    QString text = history;
    int lines = 0;
    if (!text.isEmpty()) {
        // For example "a\nb\n" is chopped to "a\nb", which has one break and so two lines. An
        // empty history counts 0.
        if (text.endsWith(u'\n'))
            text.chop(1);
        lines = int(text.count(u'\n')) + 1;
    }
    return QStringLiteral("Total de Linhas ") + QString::number(lines);
}

QString IssuingEntryRules::firstField(std::optional<SourceKind> mode, bool listingOrderLines)
{
    // Listing order lines takes precedence over any mode.
    if (listingOrderLines)
        return QStringLiteral("GridCheqord");
    if (!mode)
        return {};
    switch (*mode) {
    case SourceKind::Commitment: return QStringLiteral("edEmpenho");
    case SourceKind::PaymentOrder: return QStringLiteral("edOrdem");
    case SourceKind::BankTransfer: return QStringLiteral("edTransf");
    case SourceKind::RevenueRefund: return QStringLiteral("edReceita");
    }
    return {};
}

QString IssuingEntryRules::chequeNumberCopy(const QString &typedIn, std::optional<SourceKind> mode,
                                            const std::function<QString(const QString &)> &text)
{
    const QString modeField = modeChequeField(mode);
    if (modeField.isEmpty())
        return {};
    // Typing in edCheque copies to the mode's field only once that field already holds text.
    if (typedIn == chequeField)
        return text(modeField).isEmpty() ? QString() : modeField;
    // Typing in the mode's field always copies back to edCheque, even when the text is empty.
    return typedIn == modeField ? chequeField : QString();
}

QString IssuingEntryRules::chequeNumberLeft(const QString &field, const QString &text)
{
    const bool documentCheque = field == QLatin1String("edChequeO") || field == QLatin1String("edNumCheque")
                                || field == QLatin1String("edChequeR");
    // This does not depend on the mode: leaving any of the three document cheque fields with text
    // points to edCheque.
    return documentCheque && !text.isEmpty() ? chequeField : QString();
}

} // namespace kivo
