/*
 * Edits the continuous-form settings. The constructor builds two spin boxes and loads the stored
 * height and count from the station file through ContinuousForm. btnOKClick validates the values
 * and writes them back before accepting. The event filter and key handler make the dialog work
 * like a data-entry form: Enter moves between fields, and focusing a box selects its text.
 */
#include "TConfForm.h"

#include "ContinuousForm.h"
#include "DialogButtons.h"
#include "Error.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace kivo {

TConfForm::TConfForm(QString chequeSettingsFile, QWidget *parent)
    : QDialog(parent), m_settingsFile(std::move(chequeSettingsFile))
{
    setObjectName(QStringLiteral("ConfForm"));
    setWindowTitle(QStringLiteral("Configurar Formulário de Cheques"));
    edAltura = new QSpinBox(this);
    edAltura->setObjectName(QStringLiteral("edAltura"));
    // The range caps the height at 400 mm. The 70 mm lower bound is enforced only when OK is
    // pressed, not here.
    edAltura->setRange(0, 400);
    edQtde = new QSpinBox(this);
    edQtde->setObjectName(QStringLiteral("edQtde"));
    edQtde->setRange(0, 100);
    edQtde->setValue(1);
    edQtde->findChild<QLineEdit *>()->setReadOnly(true); // changed with its arrows only
    for (QSpinBox *box : {edAltura, edQtde}) {
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
    }
    const DialogButtons buttons(this);
    btnOK = buttons.ok;
    btnCancelar = buttons.cancel;
    // Enter moves to the next field; it never presses a button.
    btnOK->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Altura da Folha em Milímetros"), edAltura);
    form->addRow(QStringLiteral("Qtde. de Cheques por Folha"), edQtde);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &TConfForm::btnOKClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    const ContinuousForm stored = ContinuousForm::read(m_settingsFile);
    edAltura->setValue(stored.height);
    edQtde->setValue(stored.count);
}

void TConfForm::btnOKClick()
{
    const int height = edAltura->value();
    const int count = edQtde->value();
    if (height <= 0)
        throw Error(QStringLiteral("Campo Altura não Informado"));
    // A height of 50 passes the first check and fails this one. The error leaves the click
    // handler, so accept() is never reached and nothing is written.
    if (height < 70) {
        edAltura->setFocus();
        throw Error(QStringLiteral("Valor Inválido para Campo Altura\rO Cheque deve Medir pelo menos 70mm"));
    }
    if (count == 0) {
        edQtde->setFocus();
        throw Error(QStringLiteral("Valor Inválido para Campo Qtde\rDeve Existir pelo menos um Cheque por Folha"));
    }
    ContinuousForm{height, count}.write(m_settingsFile);
    accept();
}

bool TConfForm::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a box selects its text, so a typed value replaces it.
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QSpinBox *>(watched))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

void TConfForm::keyPressEvent(QKeyEvent *event)
{
    // Both Return and the keypad Enter are consumed here and not passed to QDialog, so neither can
    // trigger a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kivo
