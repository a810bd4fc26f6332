#pragma once

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace kivo {

// Parts shared by the pickers of bank layouts.

// The title "  Listagem dos Bancos Configurados".
QLabel *configuredBanksTitle(QWidget *parent);

// "OK" (default button, accepts) and "Cancelar" (rejects) at the end of the row.
void addOkCancel(QDialog *dialog, QBoxLayout *row, QPushButton *&ok, QPushButton *&cancel);

} // namespace kivo
