#pragma once

#include "JobResult.h"
#include "ReportSink.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kivo {

// Writes every presented report into a folder: "<n>-<title>.pdf", or one PNG per page
// "<n>-<title>-<page>.png" with Format::Png. Keeps the names of the files written.
class FileReportSink final : public ReportSink {
public:
    enum class Format { Pdf, Png };

    explicit FileReportSink(QString folder, Format format = Format::Pdf, double dotsPerInch = 150);

    // Writes the files of every page (the preview) and answers as a user who prints them all
    // (`answer` Sent), closes the preview (Cancelled), or sends `sentPages` only.
    SentPages present(const ReportDocument &document) override;
    JobResult answer = JobResult::Sent;
    std::optional<SentPages> sentPages;

    const QStringList &files() const { return m_files; }

private:
    SentPages answered(const ReportDocument &document) const;

    QString m_folder;
    Format m_format;
    double m_dotsPerInch;
    int m_count = 0;
    QStringList m_files;
};

} // namespace kivo
