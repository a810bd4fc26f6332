#pragma once

#include "ReportSink.h"

#include <QString>
#include <QStringList>

namespace kivo {

// Writes every presented report into a folder: "<n>-<title>.pdf", or one PNG per page
// "<n>-<title>-<page>.png" with Format::Png. Keeps the names of the files written.
class FileReportSink final : public ReportSink {
public:
    enum class Format { Pdf, Png };

    explicit FileReportSink(QString folder, Format format = Format::Pdf, double dotsPerInch = 150);

    // Writes the files and answers `answer`, as a user who prints or closes the preview.
    JobResult present(const ReportDocument &document) override;
    JobResult answer = JobResult::Sent;

    const QStringList &files() const { return m_files; }

private:
    QString m_folder;
    Format m_format;
    double m_dotsPerInch;
    int m_count = 0;
    QStringList m_files;
};

} // namespace kivo
