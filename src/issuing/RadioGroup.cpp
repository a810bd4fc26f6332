/*
 * A group box of radio buttons laid out column by column, which reports the user's choice by index
 * and lets code set or clear the choice without emitting clicked().
 */
#include "RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

namespace kivo {

RadioGroup::RadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *grid = new QGridLayout(this);
    // Rows per column, rounded up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill column 0
    // and items 3 and 4 fill column 1.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        grid->addWidget(button, i % rows, i / rows);
        m_buttons.append(button);
        connect(button, &QRadioButton::clicked, this, [this, i] { emit clicked(i); });
    }
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRadioButton *button = m_buttons[i];
        const bool blocked = button->blockSignals(true);
        // An auto-exclusive button cannot be unchecked while it is the checked one, so exclusivity
        // is lifted around setChecked; that is what lets an index of -1 clear every button.
        button->setAutoExclusive(false);
        button->setChecked(i == index);
        button->setAutoExclusive(true);
        button->blockSignals(blocked);
    }
}

} // namespace kivo
