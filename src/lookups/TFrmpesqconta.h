#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kivo {

struct AppContext;
class LookupGrid;
class TDM;
class TypeCheckList;

// The account search "Pesquisa de contas": bank accounts by number, resource, bank, type,
// link group and code, balance account and situation. Closed accounts are shown in red and
// confirming one asks first.
class TFrmpesqconta : public QDialog {
    Q_OBJECT
public:
    TFrmpesqconta(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~TFrmpesqconta() override;

    // The chosen account after OK; empty texts when there is no row.
    QString conta() const;
    QString recur() const;

    // Situation choices of GrSituacao.
    enum Situacao { Todas = 0, Abertas = 1, Encerradas = 2 };

    void btnProcurarClick();
    void btnOkClick();
    void edVingrupoExit();
    void edVinCodigoExit();

    QLineEdit *edempresa;
    QLineEdit *EDITCONTA;
    QLineEdit *editcontac;
    QLineEdit *editRECUR;
    QLineEdit *editbanco;
    TypeCheckList *ENS;
    QLineEdit *edVingrupo;
    QLineEdit *edVinCodigo;
    QLineEdit *edbalco;
    QGroupBox *GrSituacao;
    QButtonGroup *situacaoButtons; // ids: Situacao
    QPushButton *btnProcurar;
    LookupGrid *grid;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    std::optional<int> fixedEntity() const;

    AppContext &m_context;
    TDM &m_dm;
};

} // namespace kivo
