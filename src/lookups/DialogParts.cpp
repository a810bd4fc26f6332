/*
 * Small builders shared by the lookup dialogs: a button, a row of buttons, and the signal wiring
 * that closes a dialog.
 */
#include "DialogParts.h"

#include "LookupGrid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kivo::DialogParts {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Otherwise a button that takes focus becomes the dialog's default and catches Enter.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout *buttonRow(std::initializer_list<QWidget *> left, std::initializer_list<QWidget *> right)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : left)
        row->addWidget(w);
    // The stretch takes the free width and pushes the `right` widgets to the far edge.
    row->addStretch();
    for (QWidget *w : right)
        row->addWidget(w);
    return row;
}

void closeWith(QDialog &dialog, LookupGrid &grid, QPushButton &ok, QPushButton &cancel)
{
    QObject::connect(&grid, &LookupGrid::confirmed, &dialog, &QDialog::accept);
    QObject::connect(&ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(&cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace kivo::DialogParts
