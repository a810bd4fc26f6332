/*
 * render copies the design, lets beforePrint adjust the copy and lays it out with ReportRenderer
 * over the current data, so the stored design is never changed by a run. print hands the rendered
 * document to a sink.
 */
#include "Report.h"

#include "BuiltInReports.h"
#include "ReportRenderer.h"
#include "ReportSink.h"

namespace kivo {

Report::Report(const QString &name, QObject *parent) : Report(name, BuiltInReports::design(name), parent) {}

Report::Report(const QString &name, ReportTemplate design, QObject *parent)
    : QObject(parent), m_builtInDesign(design), m_design(std::move(design))
{
    setObjectName(name);
}

ReportDocument Report::render(const QDateTime &printTime, const std::function<bool(int rows)> &rowsDone) const
{
    ReportTemplate design = m_design;
    if (beforePrint)
        beforePrint(design);
    ReportRenderer renderer(design, m_data, printTime);
    renderer.rowsDone = rowsDone;
    return renderer.render();
}

SentPages Report::print(ReportSink &sink, const QDateTime &printTime) const
{
    return sink.present(render(printTime));
}

} // namespace kivo
