#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

namespace kivo {

// The choice of the system printer used for matrix printing.
class TConfImpre : public QDialog {
    Q_OBJECT
public:
    explicit TConfImpre(QWidget *parent = nullptr);

    QComboBox *cbImpressora = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancelar = nullptr;

    // The installed printers, in the system's order.
    static QStringList installedPrinters();
};

} // namespace kivo
