#pragma once

#include <QString>
#include <QStringList>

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

// The entry rules of the issuing screen: which characters the number fields take, where
// Enter goes, and which fields a locked installation keeps from being changed.
class IssuingEntryRules {
public:
    static EntryOutcome keyPressed(const QString &control, const EntryKey &key, const EntryContext &context);

    // The fields disabled when CONFIG_KIVO ('CHEQUE', 'BLOQUEAR') is "S".
    static QStringList lockedFields(const QString &lockSetting);

    // "Total de Linhas N" of the history; a last line break opens no line.
    static QString lineCountCaption(const QString &history);
};

} // namespace kivo
