#pragma once

#include "ledger/ChequeBook.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kivo {

struct AppContext;
class TDM;

// "Talões de Cheques": the books of leaves of a bank account, picked from the accounts that
// have a bank: lists, adds, edits and deletes them as BookRules allow, and voids a range of
// unused leaves of the selected book. Shows the leaf the issuing screen will offer next.
class TFrmTaloes : public QDialog {
    Q_OBJECT
public:
    TFrmTaloes(AppContext &context, TDM &dm, QWidget *parent = nullptr);

    // Opens the screen modally; on a database without the ledger, says what to run instead.
    static void open(AppContext &context, TDM &dm, QWidget *parent);

    QComboBox *cbConta;
    QTableWidget *grdTaloes;
    QLabel *lblProxima;
    QPushButton *btnIncluir;
    QPushButton *btnAlterar;
    QPushButton *btnExcluir;
    QGroupBox *pnlTalao;
    QLineEdit *edPrimeira;
    QLineEdit *edUltima;
    QLineEdit *edRecebido;
    QLineEdit *edObs;
    QPushButton *btnSalvar;
    QPushButton *btnCancelar;
    QGroupBox *pnlInutilizar;
    QLineEdit *edInutDe;
    QLineEdit *edInutAte;
    QComboBox *cbMotivo;
    QLineEdit *edDescricao;
    QPushButton *btnInutilizar;
    QPushButton *btnFechar;

    void cbContaChange();
    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnInutilizarClick();
    // Esc: cancels an edit; while browsing it closes the screen.
    void reject() override;

private:
    struct Account {
        QString bank;
        QString agency;
        QString account;
    };
    void buildControls();
    void loadAccounts();
    void loadBooks(int selectId = 0);
    void setEditing(bool editing);
    std::optional<ChequeBook> selectedBook() const;
    std::optional<ChequeBook> selectedBookOrWarn();
    Account currentAccount() const;
    void warn(const QString &text);

    AppContext &m_context;
    TDM &m_dm;
    QList<ChequeBook> m_books;
    bool m_editing = false;
    int m_editedId = 0;
};

} // namespace kivo
