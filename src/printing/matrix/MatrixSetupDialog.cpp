/*
 * Shows a MatrixPrinterSetup in three combo boxes and reads it back. The constructor fills the
 * boxes from the given setup, and setup() builds a new one from what they show when it is called,
 * normally after the dialog is accepted. The dialog keeps no copy of the setup it was given, so
 * the combo boxes are its only state.
 */
#include "MatrixSetupDialog.h"

#include "EscPCommandSet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>

namespace kivo {

MatrixSetupDialog::MatrixSetupDialog(const MatrixPrinterSetup &setup, QWidget *parent)
    : QDialog(parent)
    , cboModelo(new QComboBox(this))
    , cboPorta(new QComboBox(this))
    , cboImpressora(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Configurar Impressora"));
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    // Item 0 is the Epson set and item 1 the custom one. setup() relies on this order, so adding
    // or reordering a model means changing both places.
    cboModelo->addItems({EscPCommandSet::epson().name, EscPCommandSet::customEpson().name});
    cboModelo->setCurrentIndex(setup.customModel ? 1 : 0);

    cboPorta->setObjectName(QStringLiteral("cboPorta"));
    // Because the box is editable, a port outside the list can be typed, and setCurrentText shows
    // setup.port even when it is none of the four items.
    cboPorta->setEditable(true);
    cboPorta->addItems({QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
                        QStringLiteral("LPT4")});
    cboPorta->setCurrentText(setup.port);

    cboImpressora->setObjectName(QStringLiteral("cboImpressora"));
    cboImpressora->setEditable(true);
    // The blank first item lets the default printer, an empty name, be picked again after a named
    // one.
    cboImpressora->addItem(QString());
    cboImpressora->addItems(QPrinterInfo::availablePrinterNames());
    cboImpressora->setCurrentText(setup.systemPrinter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Modelo:"), cboModelo);
    form->addRow(QStringLiteral("Porta:"), cboPorta);
    form->addRow(QStringLiteral("Impressora:"), cboImpressora);
    form->addRow(buttons);
}

MatrixPrinterSetup MatrixSetupDialog::setup() const
{
    MatrixPrinterSetup setup;
    setup.customModel = cboModelo->currentIndex() == 1;
    // Both texts are trimmed, so a typed "  " reads as empty, which means the default printer for
    // systemPrinter.
    setup.port = cboPorta->currentText().trimmed();
    setup.systemPrinter = cboImpressora->currentText().trimmed();
    return setup;
}

} // namespace kivo
