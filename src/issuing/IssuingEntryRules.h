#pragma once

#include "ChequeData.h"
#include "PrinterKind.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kivo {

// A key pressed in a control of the issuing screen, as the entry rules need it.
struct EntryKey {
    int key = 0;                  // Qt::Key
    QString text;                 // what the key types; empty for caret and editing keys
    bool editingShortcut = false; // select all, copy, cut, undo, redo
};

// The screen's state the entry rules depend on.
struct EntryContext {
    bool keyPreview = true;          // the form sees keys before its controls
    QString chequeDataSetting;       // CADCLI.CHEQUE_DADOS: "N" sends Enter in the value to the print button
    bool valueEnabled = true;        // the value field is not locked
};

// What the screen does with the key, in this order.
struct EntryOutcome {
    bool closeScreen = false;
    bool nextField = false;  // the form moves to the next field first
    QString focus;           // then this control takes the focus ...
    bool selectAll = false;  // ... with its text selected from the start
    QString search;          // the number field whose search runs
    bool consumed = false;   // the control does not see the key
};

// Leaving the value field: what the field then shows, and why the amount cannot be printed.
struct ValueLeft {
    QString text;                  // the amount formatted, "1.234,50"
    std::optional<QString> refusal;
};

// The entry rules of the issuing screen: which characters the number fields take, where
// Enter goes, and which fields a locked installation keeps from being changed.
class IssuingEntryRules {
public:
    static EntryOutcome keyPressed(const QString &control, const EntryKey &key, const EntryContext &context);

    // The amount typed, formatted. An amount beyond the words of every cheque is refused at
    // once, with the print command's own refusal for the printer; a printer's lower limit
    // (PertoChek) and zero are left to the print, so that the clerk may still choose another
    // printer. Throws ConversionError for a text that is no amount.
    static ValueLeft valueLeft(const QString &typed, PrinterKind printer);

    // The fields disabled when CONFIG_KIVO ('CHEQUE', 'BLOQUEAR') is "S".
    static QStringList lockedFields(const QString &lockSetting);

    // "Total de Linhas N" of the history; a last line break opens no line.
    static QString lineCountCaption(const QString &history);

    // The field that takes the focus when the screen opens: the command line's list of order
    // lines, or the mode's document number.
    static QString firstField(std::optional<SourceKind> mode, bool listingOrderLines);

    // A cheque number typed in the cheque tab (edCheque) or in the mode's own cheque field is
    // copied to the other, so that what the clerk sees is what is printed and recorded; into
    // the mode's field only once it holds a number. The field to copy to, or empty; `text`
    // gives a field's text.
    static QString chequeNumberCopy(const QString &typedIn, std::optional<SourceKind> mode,
                                    const std::function<QString(const QString &)> &text);
    // Leaving a document's cheque field with a number makes it the cheque's own: "edCheque",
    // or empty.
    static QString chequeNumberLeft(const QString &field, const QString &text);
};

} // namespace kivo
