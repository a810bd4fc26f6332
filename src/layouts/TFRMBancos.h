#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kivo {

struct AppContext;
class FieldBinding;
class TableGrid;
class TDM;

// "Cadastro de Bancos": adds, changes, deletes and prints the banks (cdsBancos), opens a
// bank's page layout and enables a bank with a starting layout. Shown by the main window
// as its child, and by the bank-layout picker as a modal dialog (exec()). Opens cdsBancos
// when created and closes it when destroyed.
class TFRMBancos : public QDialog {
    Q_OBJECT
public:
    TFRMBancos(AppContext &context, TDM &dm, QWidget *parent = nullptr);
    ~TFRMBancos() override;

    // Makes the bank with that code the current one, when it is registered.
    void locate(const QString &bank);

    QPushButton *btnExcluir;
    QPushButton *btnIncluir;
    QPushButton *btnAlterar;
    QPushButton *btnImprimir;
    QPushButton *btnLayout;
    QGroupBox *pnlEdicao;
    QLineEdit *edBANCO;
    QLineEdit *edNOME;
    QLineEdit *edSIGLA;
    QPushButton *btnHabilitar;
    TableGrid *grdBancos;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnImprimirClick();
    void btnLayoutClick();
    void btnHabilitarClick();
    void btnOKClick();
    // "&Cancelar": cancels an edit; while browsing it closes the screen only as a dialog.
    void btnCancelarClick();
    // Esc: cancels an edit; while browsing it closes the screen, also as a child window.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The close box, and the main window closing its child: pending changes are dropped.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void openBanks();
    bool isEditing() const;
    void cancelEdit();
    // Enables the controls by the state of cdsBancos.
    void updateStates();
    // Gives the bank being edited its starting layout unless it has one; false when that failed.
    bool enableLayout();

    AppContext &m_context;
    TDM &m_dm;
    FieldBinding *m_binding;
};

} // namespace kivo
