/*
 * Assembles the data the designer previews with, and the pipeline and field names its controls
 * offer. load copies the report's data and fills in the cheque and copy pipelines from their files
 * only when the data holds no rows for them. pipelines and fields merge fixed lists with what the
 * data holds, keeping the fixed entries first.
 */
#include "DesignSampleData.h"

#include "report/BuiltInReports.h"
#include "report/ChequeDataFiles.h"
#include "Error.h"

#include <QDir>
#include <QFileInfo>

namespace kivo {

namespace {

QStringList names(const QList<DataPacketFile::Field> &fields)
{
    QStringList out;
    for (const auto &f : fields)
        out << f.name;
    return out;
}

QStringList declaredFields(const QString &pipeline)
{
    // Pipeline names match regardless of case; an unknown pipeline declares no fields.
    if (pipeline.compare(BuiltInReports::chequePipeline, Qt::CaseInsensitive) == 0)
        return names(ChequeDataFiles::chequeFields());
    if (pipeline.compare(BuiltInReports::copyPipeline, Qt::CaseInsensitive) == 0)
        return names(ChequeDataFiles::copyFields());
    if (pipeline.compare(BuiltInReports::commitmentPipeline, Qt::CaseInsensitive) == 0)
        return {QStringLiteral("EMPENHO"), QStringLiteral("PARCELA"), QStringLiteral("VALOR")};
    return {};
}

void addFromFile(ReportData &data, const QString &pipeline, const QString &path,
                 DataPipeline (*read)(const QString &folder), QStringList &problems)
{
    const DataPipeline *own = data.pipeline(pipeline);
    // Rows already present take precedence over the file, and a missing file is not reported as a
    // problem.
    if ((own && !own->rows.isEmpty()) || !QFileInfo::exists(path))
        return;
    try {
        // The reader is given the file's folder, not the file's path.
        data.set(read(QFileInfo(path).absolutePath()));
    } catch (const Error &error) {
        // Only Error is caught, and the data for this pipeline stays as it was.
        problems << error.message();
    }
}

} // namespace

ReportData DesignSampleData::load(const ReportData &reportData, const QString &programFolder,
                                  const QString &dataFolder, QStringList &problems)
{
    ReportData data = reportData;
    if (!programFolder.isEmpty())
        addFromFile(data, BuiltInReports::chequePipeline, QDir(programFolder).filePath(ChequeDataFiles::chequeFileName),
                    &ChequeDataFiles::readChequeFile, problems);
    if (!dataFolder.isEmpty())
        addFromFile(data, BuiltInReports::copyPipeline, QDir(dataFolder).filePath(ChequeDataFiles::copyFileName),
                    &ChequeDataFiles::readCopyFile, problems);
    return data;
}

QStringList DesignSampleData::pipelines(const ReportData &data)
{
    QStringList out{BuiltInReports::chequePipeline, BuiltInReports::copyPipeline, BuiltInReports::commitmentPipeline};
    for (const QString &name : data.names())
        if (!out.contains(name, Qt::CaseInsensitive))
            out << name;
    return out;
}

QStringList DesignSampleData::fields(const ReportData &data, const QString &pipeline)
{
    QStringList out = declaredFields(pipeline);
    if (const DataPipeline *p = data.pipeline(pipeline))
        for (const QVariantMap &row : p->rows)
            for (auto it = row.keyBegin(); it != row.keyEnd(); ++it)
                if (!out.contains(*it))
                    out << *it;
    return out;
}

} // namespace kivo
