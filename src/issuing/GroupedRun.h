#pragma once

#include "ChequeComposition.h"
#include "OrderLineKey.h"
#include "PrintRequest.h"
#include "context/Prompt.h"
#include "register/RegisterEntry.h"
#include "report/ReportDocument.h"

#include <QList>
#include <QVariantMap>
#include <optional>

namespace kivo {

struct AppContext;
class PrintScreenPort;
class RunProgress;
class TDM;

// One run of the payment-order queue's marked rows: every row is checked and composed before
// anything prints (a cheque number on two marked rows stops the run), the clerk decides on the
// rows the register already holds, the rows go to the matrix report "rel_print" as one job,
// and only what that job sent to the printer (all its pages, the range chosen in the print
// dialog, or the pages drawn before a "Cancelar" the printer could not take back) is stamped on
// its own order lines and recorded, the reprints' rows made live again in the same
// transaction. "Cancelar" while the run is prepared asks whether to print the rows prepared so
// far; what was not printed stays marked for the next run. A preview closed without printing
// changes nothing.
class GroupedRun {
public:
    // Prints the request's marked queue rows.
    GroupedRun(PrintScreenPort &screen, const PrintRequest &request, AppContext &context, TDM &dm,
               int progressDelayMs);

    void run();

    // "Informação da <field> é de Prenchimento Obrigátorio! conforme parâmetrizado!"
    static QString mandatoryMessage(const QString &field);

private:
    struct Row {
        int position = 0; // in the queue
        QueueCheque cheque;
        QList<OrderLineKey> lines; // the order lines it pays, as the queue lists them
        QVariantMap fileRow; // its row of IMPCHEQUE.XML
        RegisterEntry entry;
        bool reprint = false; // in the register already: revived, not recorded again
    };

    bool printerPrintsGroups();
    QList<Row> markedRows();
    bool mandatoryDataFilled(const QList<Row> &rows);
    // False, naming the rows, when two marked rows would print one cheque.
    bool eachChequeOnce(const QList<Row> &rows);
    // False, after saying why, when a row cannot be composed or printed. When the clerk
    // cancels, asks whether to print the rows composed so far (cutShort) or nothing (false).
    bool compose(QList<Row> &rows, RunProgress &progress, bool &cutShort);
    bool printPrepared(QList<Row> &rows, int prepared, RunProgress &progress, bool &cutShort);
    // Writes IMPCHEQUE.XML and lays its pages out, with the progress window; a cancel asks as
    // compose does. Nothing when the clerk chose to print nothing.
    std::optional<ReportDocument> layOut(QList<Row> &rows, RunProgress &progress, bool &cutShort);
    // Asks about the rows the register already holds; false when the clerk stops the run.
    bool settleRegistered(QList<Row> &rows);
    // Asks about rows whose orders another cheque already pays; false when the clerk stops.
    bool ordersPaidNowhereElse(const QList<Row> &rows);
    void stampOrderLines(const QList<Row> &rows);
    void recordPrinted(const QList<Row> &rows, RunProgress &progress);
    // Unmarks what was printed and says how much of the run that was: `interrupted` by a
    // cancel, or the pages chosen in the print dialog.
    void leaveTheRestMarked(const QList<Row> &printed, int marked, bool interrupted);
    void tell(const QString &text, PromptIcon icon);
    QString rowName(const QueueCheque &cheque) const;

    PrintScreenPort &m_screen;
    const PrintRequest &m_request;
    AppContext &m_context;
    TDM &m_dm;
    int m_progressDelayMs;
    ChequeData m_screenCheque;
};

} // namespace kivo
