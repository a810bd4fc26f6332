/*
 * Builds two pieces shared by the bank layout pickers: a bold title label, and the OK and Cancelar
 * buttons wired to close the dialog.
 */
#include "BankPickerParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace kivo {

QLabel *configuredBanksTitle(QWidget *parent)
{
    auto *title = new QLabel(QStringLiteral("  Listagem dos Bancos Configurados"), parent);
    QFont font = title->font();
    font.setBold(true);
    // The title is 1.2 times the inherited size, so 10 pt becomes 12 pt.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    return title;
}

// The new buttons are handed back through the pointer references so the caller can reach them.
// Both are owned by the dialog.
void addOkCancel(QDialog *dialog, QBoxLayout *row, QPushButton *&ok, QPushButton *&cancel)
{
    ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancelar"), dialog);
    cancel->setObjectName(QStringLiteral("btnCancelar"));
    // Cancel is not an auto-default button, so Enter reaches OK.
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace kivo
