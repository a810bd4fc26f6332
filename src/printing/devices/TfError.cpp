/*
 * Builds a fixed-size error dialog for a printer error code: a critical icon beside two red bold
 * monospace labels, and a default close button that accepts the dialog. The labels are filled only
 * in showEvent, from ErrorCode, so the caller must set ErrorCode before showing the dialog.
 * Changing it while the dialog is visible changes nothing until the next show.
 */
#include "TfError.h"

#include "PrinterErrorTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kivo {

namespace {

QFont courierBold(int pixelHeight)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    font.setPixelSize(pixelHeight);
    return font;
}

// Every label built here has the same red bold Courier look and differs only in object name and
// pixel height. Word wrap lets a long message break into lines inside the fixed dialog width
// instead of being cut.
QLabel *redLabel(QWidget *parent, const char *name, int pixelHeight)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(courierBold(pixelHeight));
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->setWordWrap(true);
    return label;
}

} // namespace

TfError::TfError(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fError"));
    setWindowTitle(QStringLiteral("Situação de erro !!"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    lblErro = redLabel(this, "lblErro", 32);
    lblMensagem = redLabel(this, "lblMensagem", 15);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setDefault(true);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblErro);
    texts->addWidget(lblMensagem);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(btnFechar, 0, Qt::AlignHCenter);
    // The size is fixed, so the wrapped message label has to fit within these 460 by 200 pixels.
    setFixedSize(460, 200);
}

void TfError::showEvent(QShowEvent *event)
{
    // The text is rebuilt at every show, so a dialog that is reused shows the code as it stands at
    // that moment.
    lblErro->setText(QStringLiteral("Erro: %1").arg(ErrorCode));
    lblMensagem->setText(shalterErrorText(ErrorCode));
    // Focus goes to the close button so that the keyboard reaches it at once.
    btnFechar->setFocus();
    QDialog::showEvent(event);
}

} // namespace kivo
