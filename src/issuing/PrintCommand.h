#pragma once

#include "ChequeComposition.h"
#include "devices/PrintOutcome.h"
#include "report/ReportDocument.h"

#include <QList>
#include <functional>
#include <optional>

namespace kivo {

struct AppContext;
class ChequeRegister;
class TDM;
class TImpCheque;
class TdmRelatorios;

// "&Imprime Cheque" of the issuing screen and of its payment-order queue: checks the screen,
// prints the cheque (or the queue's marked rows) on the chosen printer, writes the cheque
// number and print date back to the payment order, and records what was printed. The
// recording runs however the printing ends; a printing error is reported after it.
class PrintCommand {
public:
    PrintCommand(TImpCheque &screen, AppContext &context, TDM &dm, TdmRelatorios *reports);

    void run();
    // The template module of the page reports; without one they print their built-in designs.
    void setReportModule(TdmRelatorios *reports) { m_reports = reports; }

    // What a routine's outcome asks of the screen once the command is done: close it, or end
    // the program when a port could not be opened.
    static void finish(TImpCheque &screen, PrintOutcome outcome);

    // Told after each queue row is composed for a grouped run; false cancels the run, which
    // then prints and records only the rows composed so far. The default shows a progress
    // window with a cancel button.
    std::function<bool(int done, int total)> queueProgress;

private:
    enum class Next { OrderUpdate, Recording };
    struct Run {
        bool grouped = false;
        bool newCheque = false;
        QString sourceChequeNumber;
        ChequeData cheque;
        // Marked queue rows sent to rel_print, in queue order, with their queue positions.
        QList<QueueCheque> printedRows;
        QList<int> printedRowPositions;
        PrintOutcome outcome = PrintOutcome::Printed;
    };

    bool mandatoryFieldsFilled();
    void showBankName();
    Next print(Run &run);
    Next printOnMatrix(Run &run);
    Next printPertoChek(Run &run);
    void printRelPrint(Run &run);
    // The pages the chosen page report would print; nothing for the other printers.
    std::optional<ReportDocument> reportPages(const Run &run);
    void UpdateOrderCheque(const Run &run);
    void focusNextCheque();
    void record(const Run &run);

    QList<int> markedQueueRows() const;
    // The row at that position, without its full account.
    QueueCheque queueCheque(int position);
    bool designMode() const;

    TImpCheque &m_screen;
    AppContext &m_context;
    TDM &m_dm;
    TdmRelatorios *m_reports;
};

} // namespace kivo
