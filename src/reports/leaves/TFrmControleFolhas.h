#pragma once

#include "LeafReport.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kivo {

struct AppContext;
class TDM;

// "Controle de Folhas": the leaf report of one account, for one of its books or a period,
// previewed (and from there printed or saved as PDF) or exported to a spreadsheet.
class TFrmControleFolhas : public QDialog {
    Q_OBJECT
public:
    // Opens the screen, with the account (and book) given already chosen; on a database without
    // the ledger it says what to run instead.
    static void open(AppContext &context, TDM &dm, QWidget *parent,
                     const std::optional<LeafReport::Account> &account = {}, std::optional<int> bookId = {});

    TFrmControleFolhas(AppContext &context, TDM &dm, QWidget *parent = nullptr);

    // Chooses the account and, when given, its book.
    void choose(const LeafReport::Account &account, std::optional<int> bookId = {});

    // The file chosen for the export (empty: cancelled); replaceable in tests.
    std::function<QString(const QString &proposed)> chooseExportFile;

    void cbContaChange();
    void cbTalaoChange();
    void btnVisualizarClick();
    void btnExportarClick();

private:
    struct Prepared {
        LeafReport::Account account;
        LeafStates::Scope scope;
        QList<LeafStates::Book> books;
        QList<LeafStates::Line> lines;
    };
    // The lines asked for, or nothing when a field is wrong or no leaf is there (told).
    std::optional<Prepared> prepare();

    AppContext &m_context;
    TDM &m_dm;
    QList<LeafReport::Account> m_accounts;
    QList<LeafStates::Book> m_books; // of the chosen account, in cbTalao's order after its first item

    QComboBox *cbConta;
    QComboBox *cbTalao;
    QLineEdit *edDataDe;
    QLineEdit *edDataAte;
    QPushButton *btnVisualizar;
    QPushButton *btnExportar;
    QPushButton *btnFechar;
};

} // namespace kivo
