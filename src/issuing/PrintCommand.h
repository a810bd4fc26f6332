#pragma once

#include "AmountWordsOnCheque.h"
#include "ChequeComposition.h"
#include "PrintRequest.h"
#include "devices/PrintOutcome.h"
#include "matrix/PersonalizedLayout.h"
#include "protocols/ChequeFaceLimits.h"
#include "report/ReportDocument.h"

#include <exception>
#include <optional>

namespace kivo {

struct AppContext;
class PrintScreenPort;
class TDM;
class TdmRelatorios;

// "&Imprime Cheque" of the issuing screen and of its payment-order queue: checks the request,
// prints the cheque (or, from the queue, the marked rows through GroupedRun) on the chosen
// printer, writes the cheque number and print date back to the payment order, and records
// what reached the printer (AfterPrint): a new cheque gets its register row, a reprint's
// rows are made live again. A cheque refused before anything was sent, a preview closed
// without printing and a test print change nothing in the register; a print the device
// reported as failed is recorded, since its leaf may be spoiled. While the queue panel is
// shown, the command prints the queue's marked rows and never the cheque behind it.
class PrintCommand {
public:
    PrintCommand(PrintScreenPort &screen, AppContext &context, TDM &dm, TdmRelatorios *reports);

    // Prints what the screen's request holds now.
    void run();
    void run(const PrintRequest &request);
    // The template module of the page reports; without one they print their built-in designs.
    void setReportModule(TdmRelatorios *reports) { m_reports = reports; }

    // The name of the bank's layout (NOME of its LAYOUT_CHEQUE row), shown in lblBanco.
    static QString bankName(TDM &dm, const QString &bank);
    // Where the focus goes after a cheque printed: the next document's number, or the bank
    // when the program was started for one document.
    static QString nextChequeField(const QString &startArgument, std::optional<SourceKind> kind);

    // How long a grouped run waits before its progress window shows; below zero it never
    // shows (benchmarks).
    int progressDelayMs = 500;

private:
    struct Run {
        PrintRequest request;
        bool newCheque = false;
        QString sourceChequeNumber;
        ChequeData cheque; // its amount and date as parsed
        QDate date;
        AmountLines words; // the amount in words as the chosen printer prints it
        PrintOutcome outcome;
        QString deviceError; // what the device told of its failure
    };

    bool mandatoryFieldsFilled(const PrintRequest &request);
    // After a device failure: the clerk says whether the leaf was spoiled (voided) or is free
    // again; true when the leaf is spent.
    bool leafSpentAfterFailure(const Run &run);
    // False, after saying why, when the chosen printer cannot print the cheque's amount, in
    // figures or whole in words; else the words as that printer prints them.
    bool amountPrintable(const Run &run, AmountLines &words);
    // The rule of the amount in words on the chosen printer; nothing when the printer's own
    // path refuses the cheque first (no bank layout, no personalised layout).
    std::optional<AmountWordsOnCheque> amountWords(const Run &run, const ChequeTexts &texts);
    // The cheque's texts with its words as the chosen printer prints them.
    static ChequeTexts textsOf(const Run &run);
    // The page the chosen page report would print; nothing for the other printers.
    std::optional<ReportDocument> reportPage(const Run &run);
    // The fields the chosen device or personalised layout would print cut.
    QList<CutField> fieldsCut(const Run &run);
    void print(Run &run);
    void printOnMatrix(Run &run);
    void printPertoChek(Run &run);
    // False, after saying why, when the loaded order line cannot take the number to print.
    bool orderLineTakesNumber(const Run &run);
    void UpdateOrderCheque(const Run &run);
    void record(const Run &run);
    // Shows a failure of the print at once, before the register's own messages; false when
    // it is left to the caller (no handler, or the program is ending).
    bool showFailure(std::exception_ptr failure);
    bool designMode() const;
    std::optional<PersonalizedLayout> personalizedLayout(const QString &bank);
    bool bankHasLayout(const QString &bank);

    PrintScreenPort &m_screen;
    AppContext &m_context;
    TDM &m_dm;
    TdmRelatorios *m_reports;
};

} // namespace kivo
