/*
 * The two printouts and their layouts. Printing refuses an empty list, loads the screen's default
 * template, fills the report with rows built from CDSLocaliza, then prints to the report sink with
 * the clock's time. Layout editing fills the data first so the template manager has rows to show.
 * FormShow imports the list template file from the RTM folder when it is there.
 */
#include "TfrmChequeRel.h"

#include "ChequeListReports.h"
#include "EntityName.h"
#include "TdmRelatorios.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "module/TDM.h"
#include "report/Report.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

// The register screen's printouts: the list of cheques and their copies, and the layouts of both.

namespace kivo {

namespace {
const QString searchFirst = QStringLiteral("É Necessário Fazer uma Pequisa Antes de Imprimir ");
} // namespace

void TfrmChequeRel::FormShow()
{
    // With no resolver, or no file in the RTM folder, nothing is imported and the report keeps its
    // built-in or stored design.
    const auto &resolve = m_reports.settings().resolveInstallPath;
    if (!resolve)
        return;
    const QString folder = resolve(QStringLiteral("RTM"));
    if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(listTemplateFile)))
        m_reports.ImportReportTemplate(screenName, listTemplateFile, *RelLista);
}

void TfrmChequeRel::BBImprimeClick()
{
    // Opens the menu under the button's bottom-left corner, in screen coordinates.
    popImprimir->popup(BBImprime->mapToGlobal(QPoint(0, BBImprime->height())));
}

void TfrmChequeRel::BitLayoutClick()
{
    popLayout->popup(BitLayout->mapToGlobal(QPoint(0, BitLayout->height())));
}

void TfrmChequeRel::setReportData(Report &report)
{
    report.data().set(ChequeListReports::pipeline, ChequeListReports::rows(CDSLocaliza, m_dm));
}

void TfrmChequeRel::printReport(Report &report)
{
    if (refuseEmptyList(searchFirst))
        return;
    // The template is loaded before the data is set, so the default design is the one that gets
    // filled and printed.
    m_reports.LoadReportTemplate(this, screenName, report);
    setReportData(report);
    report.print(*m_context.reportSink, m_context.clock->now());
}

void TfrmChequeRel::ImprimirnaImpressoraSelecionada1Click()
{
    printReport(*RelLista);
}

void TfrmChequeRel::ImprimirnaLaserJatodeTinta1Click()
{
    printReport(*RelCopia);
}

void TfrmChequeRel::RelListaPreviewFormCreate(ReportTemplate &design)
{
    // Runs before the list prints: the header gets the entity name and the last search's filter
    // line, and the grouping follows that search's byAccount choice.
    ChequeListReports::prepareList(design, entityName(m_dm), ChequeListReports::filterLine(m_lastFilter),
                                   m_lastFilter.byAccount);
}

void TfrmChequeRel::AlteraroLayoutdaImpressodoCheque1Click()
{
    setReportData(*RelLista);
    m_reports.EditReportTemplates(screenName, *RelLista, this);
}

void TfrmChequeRel::AlteraroLayoutdaImpressodaCpiadoCheque1Click()
{
    setReportData(*RelCopia);
    m_reports.EditReportTemplates(screenName, *RelCopia, this);
}

} // namespace kivo
