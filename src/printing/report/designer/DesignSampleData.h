#pragma once

#include "report/ReportData.h"

#include <QStringList>

namespace kivo {

// The data the designer shows its elements with, and the pipelines and fields it offers.
class DesignSampleData {
public:
    // The report's own data, completed with the last cheque data file (program folder) and
    // copy data file (data folder) when the report holds no rows of theirs and the files
    // exist. A file that cannot be read adds its message to `problems` and is left out.
    static ReportData load(const ReportData &reportData, const QString &programFolder, const QString &dataFolder,
                           QStringList &problems);

    // The cheque, copy and commitment pipelines, and any other the data holds.
    static QStringList pipelines(const ReportData &data);
    // The fields of a pipeline: those its file declares, and those of its rows.
    static QStringList fields(const ReportData &data, const QString &pipeline);
};

} // namespace kivo
