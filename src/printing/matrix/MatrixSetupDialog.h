#pragma once

#include "MatrixPrinterSetup.h"

#include <QDialog>

class QComboBox;

namespace kivo {

// Set-up of the matrix printer: its command set, the port and the system printer.
class MatrixSetupDialog final : public QDialog {
    Q_OBJECT
public:
    MatrixSetupDialog(const MatrixPrinterSetup &setup, QWidget *parent = nullptr);

    MatrixPrinterSetup setup() const;

private:
    QComboBox *cboModelo;
    QComboBox *cboPorta;
    QComboBox *cboImpressora;
};

} // namespace kivo
