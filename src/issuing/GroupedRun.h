#pragma once

#include "ChequeComposition.h"
#include "OrderLineKey.h"
#include "context/Prompt.h"
#include "register/RegisterEntry.h"

#include <QList>
#include <QVariantMap>

namespace kivo {

struct AppContext;
class RunProgress;
class TDM;
class TImpCheque;

// One run of the payment-order queue's marked rows: every row is checked and composed before
// anything prints, the clerk decides on the rows the register already holds, the rows go to
// the matrix report "rel_print" as one job, and only what that job sent to the printer is
// stamped on its own order lines and recorded. A cancelled run prints the rows composed so far
// (the rest stay marked for the next run); a preview closed without printing changes nothing.
class GroupedRun {
public:
    GroupedRun(TImpCheque &screen, AppContext &context, TDM &dm, int progressDelayMs);

    void run();

    // "Informação da <field> é de Prenchimento Obrigátorio! conforme parâmetrizado!"
    static QString mandatoryMessage(const QString &field);

private:
    struct Row {
        int position = 0; // in the queue
        QueueCheque cheque;
        QVariantMap fileRow; // its row of IMPCHEQUE.XML
        RegisterEntry entry;
        bool reprint = false; // in the register already: revived, not recorded again
    };

    bool printerPrintsGroups();
    QList<Row> markedRows();
    bool mandatoryDataFilled(const QList<Row> &rows);
    // False, after saying why, when a row cannot be composed or printed; stops early, keeping
    // the rows composed so far, when the clerk cancels.
    bool compose(QList<Row> &rows, RunProgress &progress);
    // Asks about the rows the register already holds; false when the clerk stops the run.
    bool settleRegistered(QList<Row> &rows);
    // The keys of the order lines a row pays, as the queue lists them.
    QList<OrderLineKey> linesOf(const Row &row) const;
    // Asks about rows whose orders another cheque already pays; false when the clerk stops.
    bool ordersPaidNowhereElse(const QList<Row> &rows);
    void stampOrderLines(const QList<Row> &rows);
    void recordPrinted(const QList<Row> &rows, RunProgress &progress);
    void leaveTheRestMarked(const QList<Row> &printed, int marked);
    void tell(const QString &text, PromptIcon icon);
    QString rowName(const QueueCheque &cheque) const;

    TImpCheque &m_screen;
    AppContext &m_context;
    TDM &m_dm;
    int m_progressDelayMs;
    ChequeData m_screenCheque;
};

} // namespace kivo
