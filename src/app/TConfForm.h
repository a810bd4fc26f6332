#pragma once

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

namespace kivo {

// The continuous-form settings of the station: sheet height and cheques per sheet.
class TConfForm : public QDialog {
    Q_OBJECT
public:
    TConfForm(QString chequeSettingsFile, QWidget *parent = nullptr);

    QSpinBox *edAltura = nullptr;
    QSpinBox *edQtde = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancelar = nullptr;

    // Checks the values (each failure raised as an error, the dialog stays open) and writes
    // them only when all pass.
    void btnOKClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_settingsFile;
};

} // namespace kivo
