#pragma once

#include "LookupQuery.h"

#include <QDialog>
#include <QVariant>
#include <QVariantMap>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace kivo {

struct AppContext;
class LookupGrid;
class TDM;
class TypeCheckList;

// The transfer search "Pesquisa": lists the caller's query when shown; "Procurar" lists
// the transfers of the entity by number, cheque, date, accounts and type.
class TfrmpesqTransf : public QDialog {
    Q_OBJECT
public:
    TfrmpesqTransf(AppContext &context, TDM &dm, const LookupQuery &query, QWidget *parent = nullptr);
    ~TfrmpesqTransf() override;

    // The chosen transfer number after OK; null when there is no row.
    QVariant NTransf() const;
    QVariantMap selectedRow() const;

    void btnProcurarClick();
    // The buttons beside the two account fields: the account search puts the chosen
    // account into the field.
    void chooseAccountInto(QLineEdit *field);

    QLineEdit *Ntransf;
    QLineEdit *NCheque;
    QLineEdit *DATAINICIO;
    QLineEdit *EDITCONTA;
    QToolButton *btnContaOrigem;
    QLineEdit *editdestino;
    QToolButton *btnContaDestino;
    TypeCheckList *ENS;
    QPushButton *btnProcurar;
    LookupGrid *grid;
    QPushButton *btnOk;
    QPushButton *btnCancela;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();

    AppContext &m_context;
    TDM &m_dm;
    LookupQuery m_query;
};

} // namespace kivo
