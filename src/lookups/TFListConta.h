#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace kivo {

struct AppContext;
class LookupGrid;
class LookupNavigator;
class TDM;

// The account list "Localizar Contas": the accounts of the entity, of one bank when the
// caller gives its code.
class TFListConta : public QDialog {
    Q_OBJECT
public:
    // `bankFilter`: a bank code compared as a number; blank lists every bank.
    TFListConta(AppContext &context, TDM &dm, const QString &bankFilter = {}, QWidget *parent = nullptr);
    ~TFListConta() override;

    // The chosen account after OK; empty texts when there is no row.
    QString conta() const;
    QString agencia() const;
    QString banco() const;

    LookupGrid *grid;
    LookupNavigator *navigator;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();

    TDM &m_dm;
    QString m_bankFilter;
};

} // namespace kivo
