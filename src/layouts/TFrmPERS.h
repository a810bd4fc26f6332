#pragma once

#include "matrix/PersonalizedLayout.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kivo {

struct AppContext;
class FieldBinding;
class TDM;

// "Parâmetros para Impressão de Cheques Personalizados...": edits a bank's personalised
// matrix layout (cdsPERS), prints a test cheque at its places and a guide page of the
// printer's lines and columns. Closes cdsPERS when destroyed.
class TFrmPERS : public QDialog {
    Q_OBJECT
public:
    TFrmPERS(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~TFrmPERS() override;

    QToolButton *btnIncluir;
    QToolButton *btnAlterar;
    QToolButton *btnExcluir;
    QToolButton *btnLocalizar;
    QLineEdit *edBANCO;
    QToolButton *btnBanco;
    QLabel *lblNOME;
    QLineEdit *edQTDL;
    QLineEdit *edQTDC;
    QComboBox *cbLPP;
    // Line ("A") and column ("B") of each item, in the order of the grid's columns.
    QList<QLineEdit *> edLinha;
    QList<QLineEdit *> edColuna;
    QPushButton *btnVisualizar;
    QPushButton *btnOrientador;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnLocalizarClick();
    void btnBancoClick();
    void btnVisualizarClick();
    void btnOrientadorClick();
    void btnOKClick();
    void btnCancelarClick();

    // Esc and the close box: the pending changes are dropped and the screen closes.
    void reject() override;

private:
    void buildControls();
    // Picks a bank that has a page layout and loads its personalised layout, or starts a
    // new one; false when the user cancelled.
    bool chooseBank();
    void openFor(const QString &bank);
    bool hasRow() const;
    // The layout as the screen shows it, saved or not.
    std::optional<PersonalizedLayout> layoutOnScreen() const;
    void updateStates();

    AppContext &m_context;
    TDM &m_dm;
    FieldBinding *m_binding;
};

} // namespace kivo
