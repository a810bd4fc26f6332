/*
 * Keys pipelines by their upper-cased name, so setting "cliente" replaces "Cliente". names returns
 * the original spellings in the hash's order.
 */
#include "ReportData.h"

namespace kivo {

void ReportData::set(DataPipeline pipeline)
{
    const QString key = pipeline.name.toUpper();
    m_pipelines.insert(key, std::move(pipeline));
}

const DataPipeline *ReportData::pipeline(const QString &name) const
{
    const auto it = m_pipelines.constFind(name.toUpper());
    return it == m_pipelines.cend() ? nullptr : &it.value();
}

QStringList ReportData::names() const
{
    QStringList out;
    for (const auto &p : m_pipelines)
        out << p.name;
    return out;
}

} // namespace kivo
