/*
 * Loads a built-in report design by name from the compiled-in resources. The resources are
 * registered once on first use, and a name with no layout file is refused.
 */
#include "BuiltInReports.h"

#include "ReportTemplateError.h"

#include <QFile>

// Resources of a static library are registered by hand.
static void registerReportResources()
{
    Q_INIT_RESOURCE(report);
}

namespace kivo {

ReportTemplate BuiltInReports::design(const QString &reportName)
{
    // The static initialiser runs registerReportResources once, on the first call to design.
    static const bool registered = (registerReportResources(), true);
    Q_UNUSED(registered);
    const QString path = QStringLiteral(":/report/layouts/%1.json").arg(reportName);
    if (!QFile::exists(path))
        throw ReportTemplateError(QStringLiteral("Não existe layout original para o relatório \"%1\".").arg(reportName));
    return ReportTemplate::fromFile(path);
}

} // namespace kivo
