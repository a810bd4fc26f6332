#pragma once

#include "AmountWordsOnCheque.h"
#include "ChequeComposition.h"
#include "report/ChequeLayout.h"
#include "report/ReportDocument.h"
#include "report/SentPages.h"

#include <QList>
#include <QVariantMap>
#include <functional>

namespace kivo {

class ReportSink;
class TdmRelatorios;

// The cheque reports of the print command: the rows of IMPCHEQUE.XML and the two reports
// that print them, "rel_print" (matrix or slip printer at the bank's positions) and
// "RelatorioAvulso" (page printer, with its stored template).
class ChequeReportPrints {
public:
    // One row of IMPCHEQUE.XML: payee and city without accents, in capitals.
    static QVariantMap chequeRow(const ChequeData &data, const ChequeTexts &texts);

    // Writes the rows to IMPCHEQUE.XML in the program folder (replacing the last run's) and
    // prints every row through rel_print: one page for a single cheque, all for a group.
    // The pages the user printed from the preview: none when it was closed without printing.
    static SentPages printRelPrint(const QString &programFolder, const QList<QVariantMap> &rows,
                                   const ChequeLayout &layout, int advanceMm, bool singleCheque,
                                   ReportSink &sink, const QDateTime &printTime);
    // The first half of printRelPrint: writes the file and lays out rel_print's pages from
    // what it holds, telling `rowsDone` after each page how many rows are laid out (false
    // stops there); `present` then prints them.
    static ReportDocument writeAndRenderRelPrint(const QString &programFolder, const QList<QVariantMap> &rows,
                                                 const ChequeLayout &layout, int advanceMm, bool singleCheque,
                                                 const QDateTime &printTime,
                                                 const std::function<bool(int rows)> &rowsDone = {});
    // Shows cheque pages in the sink's preview; the pages the user printed.
    static SentPages present(ReportDocument pages, ReportSink &sink);

    // The pages printRelPrint would print, rendered without writing or printing anything.
    static ReportDocument renderRelPrint(const QList<QVariantMap> &rows, const ChequeLayout &layout, int advanceMm,
                                         bool singleCheque, const QDateTime &printTime);

    // Writes the row to IMPCHEQUE.XML and prints RelatorioAvulso with the screen's default
    // template (the built-in design without a template module).
    static SentPages printRelatorioAvulso(const QString &programFolder, const QVariantMap &row, QObject *screen,
                                          TdmRelatorios *reports, ReportSink &sink, const QDateTime &printTime);
    // The page printRelatorioAvulso would print, rendered without writing or printing anything.
    static ReportDocument renderRelatorioAvulso(const QVariantMap &row, QObject *screen, TdmRelatorios *reports,
                                                const QDateTime &printTime);

    // The room each report gives the amount in words, measured with the cheque's other fields
    // (none: blank), on the bank's layout or the screen's template.
    static AmountWordsOnCheque relPrintWords(const QVariantMap &row, const ChequeLayout &layout, int advanceMm);
    static AmountWordsOnCheque relatorioAvulsoWords(const QVariantMap &row, QObject *screen, TdmRelatorios *reports);
};

} // namespace kivo
