#include "ChequeReportPrints.h"

#include "TdmRelatorios.h"
#include "TextRoutines.h"
#include "report/ChequeDataFiles.h"
#include "report/Report.h"
#include "report/ReportTemplate.h"

namespace kivo {

QVariantMap ChequeReportPrints::chequeRow(const ChequeData &data, const ChequeTexts &texts)
{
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

JobResult ChequeReportPrints::printRelPrint(const QString &programFolder, const QList<QVariantMap> &rows,
                                       const ChequeLayout &layout, int advanceMm, bool singleCheque,
                                       ReportSink &sink, const QDateTime &printTime)
{
    ChequeDataFiles::writeChequeFile(programFolder, rows);
    Report report(QStringLiteral("rel_print"));
    // The report prints what the file holds, as the layout editor will see it later.
    report.data().set(ChequeDataFiles::readChequeFile(programFolder));
    report.beforePrint = [layout, advanceMm, singleCheque](ReportTemplate &design) {
        placeChequeElements(design, layout, advanceMm);
        design.pageLimit = singleCheque ? 1 : 0;
    };
    return report.print(sink, printTime);
}

JobResult ChequeReportPrints::printRelatorioAvulso(const QString &programFolder, const QVariantMap &row, QObject *screen,
                                              TdmRelatorios *reports, ReportSink &sink, const QDateTime &printTime)
{
    ChequeDataFiles::writeChequeFile(programFolder, {row});
    Report report(QStringLiteral("RelatorioAvulso"));
    report.data().set(ChequeDataFiles::readChequeFile(programFolder));
    if (reports)
        reports->LoadReportTemplate(screen, screen->objectName(), report);
    report.beforePrint = [](ReportTemplate &design) {
        keepChequeTextsWhole(design);
        design.pageLimit = 1;
    };
    return report.print(sink, printTime);
}

} // namespace kivo
