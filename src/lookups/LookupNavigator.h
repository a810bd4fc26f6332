#pragma once

#include <QWidget>

class QToolButton;

namespace kivo {

class LookupGrid;

// The four buttons that move a lookup's grid to the first, previous, next and last row.
class LookupNavigator : public QWidget {
    Q_OBJECT
public:
    explicit LookupNavigator(LookupGrid &grid, QWidget *parent = nullptr);

    QToolButton *btnPrimeiro;
    QToolButton *btnAnterior;
    QToolButton *btnProximo;
    QToolButton *btnUltimo;
};

} // namespace kivo
