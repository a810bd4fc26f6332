#pragma once

#include <QLabel>
#include <QWidget>

namespace kivo {

// The borderless "Aguarde" window shown while the main window loads its settings.
class TFrmConectando : public QWidget {
    Q_OBJECT
public:
    explicit TFrmConectando(QWidget *parent = nullptr);

    QLabel *lblTitulo = nullptr;
    QLabel *lblMensagem = nullptr;
};

} // namespace kivo
