#pragma once

#include "PrintRequest.h"

#include <QObject>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class QAction;

namespace kivo {

struct AppContext;
class QueueModel;
class TDM;
class TImpCheque;

// The payment-order queue ("Lista de Cheques na Fila para Impressão") inside the issuing
// screen's panel grupoListaOrdem: the cheques of an account's payment-order lines, searched
// by payment date and order sequence, marked for one grouped run of the print command.
class PaymentOrderQueue : public QObject {
    Q_OBJECT
public:
    // `print` runs the screen's print command.
    PaymentOrderQueue(TImpCheque &screen, AppContext &context, TDM &dm, std::function<void()> print);

    QLineEdit *dtPagINI;
    QLineEdit *dtPagFIM;
    QLineEdit *edOrdemINI;
    QLineEdit *edOrdemFIM;
    QLineEdit *edContaFilter;
    QToolButton *spConta;
    QLabel *lblConta;
    QPushButton *btnPesqOrdem;
    QPushButton *btnLista;
    QPushButton *RzBitBtn1;
    QTableView *wwDBGrid1;
    QMenu *popOP;
    QAction *MarcarTodos1;
    QAction *DesmarcarTodos1;
    QLabel *statusOP;

    // The queue is shown with rows and none is marked; the queue's cursor is left on the
    // first marked row (or past the last).
    bool noneMarked();
    // The queue as the print command sees it: shown or not, its first row's bank, the rows
    // marked with the order lines each sums. The cursor is left on the first row.
    QueueRequest request();
    // Unmarks the rows at these positions (the ones a run printed); the cursor is left on the
    // first row.
    void unmark(const QList<int> &positions);

    void btnOrdemMaisClick();
    void RzBitBtn1Click();
    void spContaClick();
    void edContaFilterExit();
    void btnPesqOrdemClick();
    void MarcarTodos1Click();
    void DesmarcarTodos1Click();

    // The search's statement and parameters (empty dates and sequences leave their range out).
    struct Query {
        QString sql;
        QVariantList params;
    };
    struct Filter {
        QString account;     // compared with LIKE, as typed (trimmed)
        QDate firstDate;     // both dates or neither
        QDate lastDate;
        QVariant firstOrder; // both order numbers or neither
        QVariant lastOrder;
    };
    static Query searchQuery(const Filter &filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void placePanel();
    void markAll(const QString &item);
    // Sets ITEM of the rows at these positions; the cursor is left on the first row.
    void mark(const QList<int> &positions, const QString &item);
    void warn(const QString &text, QLineEdit *field);
    void cdsOrdPagAfterOpen();

    TImpCheque &m_screen;
    AppContext &m_context;
    TDM &m_dm;
    std::function<void()> m_print;
    QueueModel *m_model = nullptr;
};

} // namespace kivo
