#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace kivo {

// What a screen rule may change on a control: enabled, shown, checked, and the chosen
// item of a radio group (-1 for none).
struct ControlState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int item = -1;
};

// A snapshot of some controls of a screen, by objectName. Rules read and change the
// snapshot; the screen reads it from its widgets and writes it back, so the rules are
// tested without widgets.
class ControlStates {
public:
    ControlState &operator[](const QString &name) { return m_states[name]; }
    ControlState value(const QString &name) const { return m_states.value(name); }
    bool contains(const QString &name) const { return m_states.contains(name); }
    QStringList names() const { return m_states.keys(); }

    void enable(const QStringList &names, bool on);
    void show(const QStringList &names, bool on);
    void check(const QStringList &names, bool on);
    bool isChecked(const QString &name) const { return value(name).checked; }

    // The named children of `form` (check boxes, radio buttons and RadioGroups give their
    // checked state or item) and back.
    static ControlStates read(const QWidget &form, const QStringList &names);
    void write(QWidget &form) const;

private:
    QHash<QString, ControlState> m_states;
};

} // namespace kivo
