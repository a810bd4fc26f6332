#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace kivo {

// The rows handed to a report under a name ("Cliente", "EMPENHOS", ...); each row maps
// field names to values.
struct DataPipeline {
    QString name;
    QList<QVariantMap> rows;
};

// The named pipelines of one report run. A data element names its pipeline; the main
// pipeline drives the detail band and the others offer their first row.
class ReportData {
public:
    void set(DataPipeline pipeline);
    void set(const QString &name, QList<QVariantMap> rows) { set(DataPipeline{name, std::move(rows)}); }
    void remove(const QString &name) { m_pipelines.remove(name.toUpper()); }
    // Names are compared without regard to case, as templates are written by hand.
    const DataPipeline *pipeline(const QString &name) const;
    QStringList names() const;

private:
    QHash<QString, DataPipeline> m_pipelines;
};

} // namespace kivo
