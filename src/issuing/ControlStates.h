#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace kivo {

// What a screen rule may change on a control: enabled, shown, checked, the chosen item of a
// radio group or list (-1 for none), a number's value and an editable list's text.
struct ControlState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int item = -1;
    int value = 0;
    QString text;
};

// A snapshot of some controls of a screen, by objectName. Rules read and change the
// snapshot; the screen reads it from its widgets and writes it back, so the rules are
// tested without widgets.
class ControlStates {
public:
    ControlState &operator[](const QString &name);
    ControlState value(const QString &name) const { return m_states.value(name); }
    bool contains(const QString &name) const { return m_states.contains(name); }
    QStringList names() const { return m_order; }

    void enable(const QStringList &names, bool on);
    void show(const QStringList &names, bool on);
    void check(const QStringList &names, bool on);
    bool isChecked(const QString &name) const { return value(name).checked; }

    // The named children of `form` (check boxes, radio buttons and RadioGroups give their
    // checked state or item, spin boxes their value, lists their item and text) and back,
    // in the order the names were first given: of two option buttons of one group checked in
    // the snapshot, the later one stays checked.
    static ControlStates read(const QWidget &form, const QStringList &names);
    void write(QWidget &form) const;

private:
    QHash<QString, ControlState> m_states;
    QStringList m_order;
};

} // namespace kivo
