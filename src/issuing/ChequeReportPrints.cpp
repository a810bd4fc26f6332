/*
 * Writes and renders the two cheque reports. The print paths write the rows to the cheque data
 * file and read them back, so the report prints what the file holds. The render paths feed the
 * rows straight into the built-in cheque pipeline and touch no file. Both go through the same
 * prepare step, so a preview or a measuring probe lays out the page exactly as the print does, and
 * relPrintWords and relatorioAvulsoWords use such a probe to measure the room for the amount in
 * words.
 */
#include "ChequeReportPrints.h"

#include "TdmRelatorios.h"
#include "TextRoutines.h"
#include "report/BuiltInReports.h"
#include "report/ChequeDataFiles.h"
#include "report/Report.h"
#include "report/ReportSink.h"
#include "report/ReportTemplate.h"

namespace kivo {

namespace {

void prepareRelPrint(Report &report, const ChequeLayout &layout, int advanceMm, bool singleCheque)
{
    // The hook captures the layout and advance by value and runs on the design before layout,
    // placing the cheque elements at the bank's positions shifted by advanceMm.
    report.beforePrint = [layout, advanceMm, singleCheque](ReportTemplate &design) {
        placeChequeElements(design, layout, advanceMm);
        // A single cheque is held to one page; a group sets 0, so every row of the run is laid
        // out.
        design.pageLimit = singleCheque ? 1 : 0;
    };
}

void prepareRelatorioAvulso(Report &report, QObject *screen, TdmRelatorios *reports)
{
    // The template is loaded only when a reports module is given, and then the screen is
    // dereferenced for its name, so a caller passing reports must also pass a screen.
    if (reports)
        reports->LoadReportTemplate(screen, screen->objectName(), report);
    report.beforePrint = [](ReportTemplate &design) {
        // The texts are kept whole and only one page is laid out, since RelatorioAvulso always
        // prints a single cheque.
        keepChequeTextsWhole(design);
        design.pageLimit = 1;
    };
}

} // namespace

QVariantMap ChequeReportPrints::chequeRow(const ChequeData &data, const ChequeTexts &texts)
{
    // Day, month, year, date, full account and cheque number come from the composed texts, not
    // from the raw fields. pREFERENCIA appears only in this row, not in the preview's.
    return {
        {QStringLiteral("pVALOR"), QStringLiteral("(") + texts.amount.format() + QStringLiteral(")")},
        {QStringLiteral("pLINHA1"), texts.amountLine1},
        {QStringLiteral("pLINHA2"), texts.amountLine2},
        {QStringLiteral("pFAVORECIDO"), Maiusculas(SemAcentos(data.payee))},
        {QStringLiteral("pCIDADE"), Maiusculas(SemAcentos(data.city))},
        {QStringLiteral("pDIA"), texts.day},
        {QStringLiteral("pMES"), texts.monthName},
        {QStringLiteral("pANO"), texts.year},
        {QStringLiteral("pBANCO"), data.bankCode},
        {QStringLiteral("pAGENCIA"), data.agency},
        {QStringLiteral("pCONTA"), data.account.trimmed()},
        {QStringLiteral("pCONTA_COMPLETA"), texts.fullAccount},
        {QStringLiteral("pCHEQUE"), texts.chequeNumber},
        {QStringLiteral("pDATA"), texts.date},
        {QStringLiteral("pHISTORICO"), data.history},
        {QStringLiteral("pREFERENCIA"), texts.reference},
    };
}

SentPages ChequeReportPrints::printRelPrint(const QString &programFolder, const QList<QVariantMap> &rows,
                                           const ChequeLayout &layout, int advanceMm, bool singleCheque,
                                           ReportSink &sink, const QDateTime &printTime)
{
    return present(writeAndRenderRelPrint(programFolder, rows, layout, advanceMm, singleCheque, printTime), sink);
}

ReportDocument ChequeReportPrints::writeAndRenderRelPrint(const QString &programFolder,
                                                          const QList<QVariantMap> &rows, const ChequeLayout &layout,
                                                          int advanceMm, bool singleCheque,
                                                          const QDateTime &printTime,
                                                          const std::function<bool(int rows)> &rowsDone)
{
    // The file is written before it is read back below, so the rows printed are exactly those that
    // were stored.
    ChequeDataFiles::writeChequeFile(programFolder, rows);
    Report report(QStringLiteral("rel_print"));
    // The report prints what the file holds, as the layout editor will see it later.
    report.data().set(ChequeDataFiles::readChequeFile(programFolder));
    prepareRelPrint(report, layout, advanceMm, singleCheque);
    // rowsDone is handed to the render, which reports after each page and stops at the first
    // false.
    return report.render(printTime, rowsDone);
}

SentPages ChequeReportPrints::present(ReportDocument pages, ReportSink &sink)
{
    // The document is marked as cheque pages before the sink shows it.
    pages.chequePages = true;
    return sink.present(pages);
}

ReportDocument ChequeReportPrints::renderRelPrint(const QList<QVariantMap> &rows, const ChequeLayout &layout,
                                                  int advanceMm, bool singleCheque, const QDateTime &printTime)
{
    Report report(QStringLiteral("rel_print"));
    // The rows go straight to the built-in pipeline, so previewing or measuring leaves
    // IMPCHEQUE.XML as the last print wrote it.
    report.data().set(BuiltInReports::chequePipeline, rows);
    prepareRelPrint(report, layout, advanceMm, singleCheque);
    return report.render(printTime);
}

SentPages ChequeReportPrints::printRelatorioAvulso(const QString &programFolder, const QVariantMap &row,
                                                  QObject *screen, TdmRelatorios *reports, ReportSink &sink,
                                                  const QDateTime &printTime)
{
    // The single row replaces the file's contents just as a rel_print run does, so the file always
    // holds the last thing printed.
    ChequeDataFiles::writeChequeFile(programFolder, {row});
    Report report(QStringLiteral("RelatorioAvulso"));
    report.data().set(ChequeDataFiles::readChequeFile(programFolder));
    prepareRelatorioAvulso(report, screen, reports);
    return present(report.render(printTime), sink);
}

ReportDocument ChequeReportPrints::renderRelatorioAvulso(const QVariantMap &row, QObject *screen,
                                                         TdmRelatorios *reports, const QDateTime &printTime)
{
    Report report(QStringLiteral("RelatorioAvulso"));
    report.data().set(BuiltInReports::chequePipeline, {row});
    prepareRelatorioAvulso(report, screen, reports);
    return report.render(printTime);
}

AmountWordsOnCheque ChequeReportPrints::relPrintWords(const QVariantMap &row, const ChequeLayout &layout,
                                                      int advanceMm)
{
    // A probe of the row is rendered as a single cheque with a default print time, and its page
    // gives the room; the remedy points to the bank's layout.
    return AmountWordsOnCheque::forPage(renderRelPrint({amountLinesProbe(row)}, layout, advanceMm, true, {}),
                                        AmountWordsOnCheque::bankLayoutRemedy());
}

AmountWordsOnCheque ChequeReportPrints::relatorioAvulsoWords(const QVariantMap &row, QObject *screen,
                                                             TdmRelatorios *reports)
{
    // The same measurement on RelatorioAvulso, with the screen's template when a reports module is
    // given; the remedy points to the print layout editor.
    return AmountWordsOnCheque::forPage(renderRelatorioAvulso(amountLinesProbe(row), screen, reports, {}),
                                        AmountWordsOnCheque::laserRemedy());
}

} // namespace kivo
