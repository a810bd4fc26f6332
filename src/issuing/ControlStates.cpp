#include "ControlStates.h"

#include "RadioGroup.h"

#include <QAbstractButton>
#include <QWidget>

namespace kivo {

void ControlStates::enable(const QStringList &names, bool on)
{
    for (const QString &name : names)
        m_states[name].enabled = on;
}

void ControlStates::show(const QStringList &names, bool on)
{
    for (const QString &name : names)
        m_states[name].visible = on;
}

void ControlStates::check(const QStringList &names, bool on)
{
    for (const QString &name : names)
        m_states[name].checked = on;
}

ControlStates ControlStates::read(const QWidget &form, const QStringList &names)
{
    ControlStates states;
    for (const QString &name : names) {
        auto *widget = form.findChild<QWidget *>(name);
        if (!widget)
            continue;
        ControlState &state = states[name];
        state.enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
        state.visible = !widget->isHidden();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            state.checked = button->isChecked();
        if (auto *group = qobject_cast<RadioGroup *>(widget))
            state.item = group->itemIndex();
    }
    return states;
}

void ControlStates::write(QWidget &form) const
{
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        auto *widget = form.findChild<QWidget *>(it.key());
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
                button->setAutoExclusive(exclusive && it->checked);
                button->setChecked(it->checked);
                button->setAutoExclusive(exclusive);
                button->blockSignals(blocked);
            }
        }
        if (auto *group = qobject_cast<RadioGroup *>(widget))
            group->setItemIndex(it->item);
    }
}

} // namespace kivo
