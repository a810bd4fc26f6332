#pragma once

#include "CachedTable.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QToolButton;

namespace kivo {

struct AppContext;
class TableGrid;
class TDM;

// "Layout de Cheque": picks one of the banks that have a page layout. The caller reads the
// chosen row through banco() and nome() after exec() returned Accepted.
class TFListBancos : public QDialog {
    Q_OBJECT
public:
    TFListBancos(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~TFListBancos() override;

    // The current row of the list; empty when the list has no rows.
    QString banco() const;
    QString nome() const;

    TableGrid *grdLayouts;
    QToolButton *btnPrimeiro;
    QToolButton *btnAnterior;
    QToolButton *btnProximo;
    QToolButton *btnUltimo;
    QToolButton *btnBancos;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    // Opens the bank register as a dialog on the current bank, then reads the list again.
    void btnBancosClick();

private:
    void buildControls();
    void moveTo(int row);
    QString current(const QString &column) const;

    AppContext &m_context;
    TDM &m_dm;
    CachedTable cdsLista{QStringLiteral("cdsLista")};
};

} // namespace kivo
