/*
 * Builds a fixed 256×57 frameless top-level window with a teal title label and a centred message
 * label, and places it in the middle of the primary screen's available area.
 */
#include "TFrmConectando.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace kivo {

TFrmConectando::TFrmConectando(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmConectando"));
    setWindowTitle(QStringLiteral("Aguarde"));
    setFixedSize(256, 57);
    setStyleSheet(QStringLiteral("TFrmConectando { background: white; border: 1px solid #008080; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    lblTitulo = new QLabel(QStringLiteral("Aguarde..."), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("background: #008080; color: white; font-weight: bold; padding: 3px 6px;"));
    lblMensagem = new QLabel(QStringLiteral("Carregando configurações..."), this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setStyleSheet(QStringLiteral("color: #008080; font-weight: bold;"));
    layout->addWidget(lblTitulo);
    layout->addWidget(lblMensagem);
    // Centring relies on the fixed size set above. On a 1920×1040 area at the origin, the centres
    // are (959,519) and (127,28), so the top-left lands at (832,491). Without a primary screen the
    // window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace kivo
