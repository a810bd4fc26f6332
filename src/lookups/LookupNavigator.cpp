/*
 * Lays out four tool buttons in a tight row and wires each click straight to the grid's first,
 * prior, next or last slot. Apart from its buttons, the widget keeps no state of its own.
 */
#include "LookupNavigator.h"

#include "LookupGrid.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kivo {

namespace {
QToolButton *navigationButton(QWidget *parent, const char *name, const QString &symbol, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(symbol);
    button->setToolTip(hint);
    // Clicking a button takes no focus, so the keyboard stays on the grid or the field in use.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(32);
    return button;
}
} // namespace

LookupNavigator::LookupNavigator(LookupGrid &grid, QWidget *parent) : QWidget(parent)
{
    btnPrimeiro = navigationButton(this, "btnPrimeiro", QStringLiteral("|◀"), QStringLiteral("Primeiro"));
    btnAnterior = navigationButton(this, "btnAnterior", QStringLiteral("◀"), QStringLiteral("Anterior"));
    btnProximo = navigationButton(this, "btnProximo", QStringLiteral("▶"), QStringLiteral("Próximo"));
    btnUltimo = navigationButton(this, "btnUltimo", QStringLiteral("▶|"), QStringLiteral("Último"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QToolButton *button : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        layout->addWidget(button);
    // The grid is the context object of each connection, so the connections end when the grid is
    // destroyed.
    connect(btnPrimeiro, &QToolButton::clicked, &grid, &LookupGrid::first);
    connect(btnAnterior, &QToolButton::clicked, &grid, &LookupGrid::prior);
    connect(btnProximo, &QToolButton::clicked, &grid, &LookupGrid::next);
    connect(btnUltimo, &QToolButton::clicked, &grid, &LookupGrid::last);
}

} // namespace kivo
