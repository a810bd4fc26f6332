#pragma once

#include <QDialog>
#include <QVariantMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kivo {

struct AppContext;
class LookupGrid;
class TDM;

// The commitment search "Localizar...": commitments and parcels with a positive value,
// filtered by the fields the user fills, with their totals.
class TfrmlocalizaEmpenho : public QDialog {
    Q_OBJECT
public:
    TfrmlocalizaEmpenho(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~TfrmlocalizaEmpenho() override;

    // What the caller hands in before exec(): the date filter (dd/mm/yyyy, blank for none)
    // and the commitment number (blank for none; a number runs the search when shown).
    void setDateFilter(const QString &date);
    void setCommitmentFilter(const QString &number);

    // The chosen row after OK: NEMPG, NUMSUB, VADEM, DESCO, ANULA, NOME, CODIF, EMPRESA,
    // CFPRO, CATEC, CODLO, PRODU and the other listed columns; empty when there is no row.
    QVariantMap selectedRow() const;
    QVariant value(const QString &column) const;

    // "Procurar": lists with the filled fields, shows the totals, clears the fields.
    void btnprocuraClick();

    QLineEdit *edemp;
    QLineEdit *edSub;
    QLineEdit *editprocesso;
    QLineEdit *edData;
    QLineEdit *edFicha;
    QLineEdit *edlocal;
    QLineEdit *EdFuncional;
    QLineEdit *EdCategoria;
    QLineEdit *EdNome;
    QLineEdit *edTPEM;
    QCheckBox *CheckORC;
    QCheckBox *CHECKRESTOS;
    QCheckBox *ChecKEXTRA;
    QPushButton *btnprocura;
    LookupGrid *grid;
    QLabel *lblEncontrados;
    QLabel *lblValorEmpenhado;
    QLabel *lblValorPago;
    QPushButton *btnSeleciona;
    QPushButton *btnCancela;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    QList<QLineEdit *> clearedFields() const;

    AppContext &m_context;
    TDM &m_dm;
};

} // namespace kivo
