#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kivo {

// The error window of the ImpreCheq (SHALTER) printer: the code and its meaning.
// The caller sets ErrorCode before showing it.
class TfError : public QDialog {
    Q_OBJECT
public:
    explicit TfError(QWidget *parent = nullptr);

    int ErrorCode = 0;

    QLabel *lblErro = nullptr;
    QLabel *lblMensagem = nullptr;
    QPushButton *btnFechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace kivo
