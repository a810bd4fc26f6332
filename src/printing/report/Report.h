#pragma once

#include "ReportData.h"
#include "ReportDocument.h"
#include "ReportTemplate.h"
#include "SentPages.h"

#include <QObject>
#include <functional>

namespace kivo {

class ReportSink;

// A report of a screen: its current design (the built-in one until a stored template is
// loaded into it), the data of its next run and the step that adjusts the design just
// before each run. The object name is the report's name ("RelCopia"), so a screen's
// reports are found with findChildren<Report *>().
class Report : public QObject {
    Q_OBJECT
public:
    // Starts from the compiled-in design of that name.
    explicit Report(const QString &name, QObject *parent = nullptr);
    Report(const QString &name, ReportTemplate design, QObject *parent = nullptr);

    ReportTemplate &design() { return m_design; }
    const ReportTemplate &design() const { return m_design; }
    void setDesign(ReportTemplate design) { m_design = std::move(design); }
    // Puts back the design the report was made with (its built-in one).
    void restoreBuiltInDesign() { m_design = m_builtInDesign; }

    ReportData &data() { return m_data; }
    const ReportData &data() const { return m_data; }

    // Runs before every render on a copy of the design (the element placement of a cheque).
    std::function<void(ReportTemplate &)> beforePrint;

    // `rowsDone` is told after each page how many rows are laid out; false stops the layout.
    ReportDocument render(const QDateTime &printTime, const std::function<bool(int rows)> &rowsDone = {}) const;
    SentPages print(ReportSink &sink, const QDateTime &printTime) const;

private:
    ReportTemplate m_builtInDesign;
    ReportTemplate m_design;
    ReportData m_data;
};

} // namespace kivo
