/*
 * Keeps a snapshot of named form controls so screen rules can change enabled, shown, checked,
 * item, value and text without touching widgets. Each name gets one ControlState in a hash, and
 * its first use also appends it to an order list. `read` builds a snapshot from a form's named
 * descendants. `write` pushes a snapshot back in that first-use order, so with two checked option
 * buttons of one group, the later one wins.
 */
#include "ControlStates.h"

#include "RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

namespace kivo {

// The first access creates a default state (enabled, visible, unchecked, item -1, value 0) and
// records the name's position. Any later access, including a duplicate name in a list, returns
// that same entry and keeps the first position.
ControlState &ControlStates::operator[](const QString &name)
{
    if (!m_states.contains(name))
        m_order << name;
    return m_states[name];
}

void ControlStates::enable(const QStringList &names, bool on)
{
    for (const QString &name : names)
        (*this)[name].enabled = on;
}

void ControlStates::show(const QStringList &names, bool on)
{
    for (const QString &name : names)
        (*this)[name].visible = on;
}

void ControlStates::check(const QStringList &names, bool on)
{
    for (const QString &name : names)
        (*this)[name].checked = on;
}

ControlStates ControlStates::read(const QWidget &form, const QStringList &names)
{
    ControlStates states;
    for (const QString &name : names) {
        // findChild searches every descendant by objectName. A name with no widget is skipped and
        // gets no entry, so `contains` is false for it.
        auto *widget = form.findChild<QWidget *>(name);
        if (!widget)
            continue;
        ControlState &state = states[name];
        // This attribute follows only the widget's own setEnabled, not a disabled ancestor, so a
        // child under a disabled parent still reads as enabled.
        state.enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
        state.visible = !widget->isHidden();
        // These casts are independent, so a widget matching several types fills each matching
        // field.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            state.checked = button->isChecked();
        if (auto *group = qobject_cast<RadioGroup *>(widget))
            state.item = group->itemIndex();
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            state.value = spin->value();
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            state.item = list->currentIndex();
            state.text = list->currentText();
        }
    }
    return states;
}

void ControlStates::write(QWidget &form) const
{
    for (const QString &name : m_order) {
        // The iterator is always valid: every name in m_order was inserted by operator[], which
        // also created its hash entry.
        const auto it = m_states.constFind(name);
        auto *widget = form.findChild<QWidget *>(name);
        if (!widget)
            continue;
        // A disabled parent keeps its children disabled: only the control's own flag is set.
        widget->setEnabled(it->enabled);
        widget->setVisible(it->visible);
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->isChecked() != it->checked) {
                // Programmatic changes do not run click handlers (as in the original forms).
                // A radio button is unchecked only with its exclusivity lifted for the moment.
                const bool blocked = button->blockSignals(true);
                const bool exclusive = button->autoExclusive();
                // When checking, exclusivity stays on so Qt unchecks the siblings. When
                // unchecking, exclusive && false lifts it, because Qt will not uncheck the one
                // checked auto-exclusive button.
                button->setAutoExclusive(exclusive && it->checked);
                button->setChecked(it->checked);
                button->setAutoExclusive(exclusive);
                button->blockSignals(blocked);
            }
        }
        if (auto *group = qobject_cast<RadioGroup *>(widget))
            group->setItemIndex(it->item);
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(it->value);
        // An editable list keeps what was typed in it; a fixed one, its item.
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            if (list->isEditable())
                list->setCurrentText(it->text);
            else
                list->setCurrentIndex(it->item);
        }
    }
}

} // namespace kivo
