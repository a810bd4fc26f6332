/*
 * Shows the system's printer names, as listed by QPrinterInfo, in a combo box with OK and Cancel.
 * The dialog only accepts or rejects; reading cbImpressora's chosen text is left to whoever opened
 * it.
 */
#include "TConfImpre.h"

#include "DialogButtons.h"

#include <QLabel>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace kivo {

TConfImpre::TConfImpre(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfImpre"));
    setWindowTitle(QStringLiteral("Configuração"));
    cbImpressora = new QComboBox(this);
    cbImpressora->setObjectName(QStringLiteral("cbImpressora"));
    cbImpressora->addItems(installedPrinters());
    cbImpressora->setMinimumWidth(280);
    const DialogButtons buttons(this);
    btnOK = buttons.ok;
    // OK is the default button, so Enter accepts the current choice. With no printers installed
    // the combo box is simply empty.
    btnOK->setDefault(true);
    btnCancelar = buttons.cancel;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Selecione a Impressora Padrão para Cheque"), this));
    layout->addWidget(cbImpressora);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList TConfImpre::installedPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

} // namespace kivo
