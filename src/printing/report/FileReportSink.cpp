/*
 * Writes each presented report into the folder and answers as the configured user would. present
 * numbers the reports with m_count and draws each one with ReportPainter, as a single PDF or as
 * one PNG per page through FileWriter. It records every path in m_files.
 */
#include "FileReportSink.h"

#include "ReportPainter.h"
#include "files/FileWriter.h"

#include <QDir>
#include <QImage>

namespace kivo {

FileReportSink::FileReportSink(QString folder, Format format, double dotsPerInch)
    : m_folder(std::move(folder)), m_format(format), m_dotsPerInch(dotsPerInch)
{
}

SentPages FileReportSink::present(const ReportDocument &document)
{
    // m_count grows before use, so the first report is "1-<title>"; the title enters the name
    // unchanged.
    const QString base = QDir(m_folder).filePath(QStringLiteral("%1-%2").arg(++m_count).arg(document.title));
    if (m_format == Format::Pdf) {
        ReportPainter::writePdf(document, base + QStringLiteral(".pdf"));
        m_files << base + QStringLiteral(".pdf");
        return answered(document);
    }
    for (int page = 0; page < document.pages.size(); ++page) {
        const QString path = QStringLiteral("%1-%2.png").arg(base).arg(page + 1);
        const QImage image = ReportPainter::pageImage(document, page, m_dotsPerInch);
        FileWriter::write(path, [&image](QIODevice &file) { return image.save(&file, "PNG"); });
        m_files << path;
    }
    return answered(document);
}

SentPages FileReportSink::answered(const ReportDocument &document) const
{
    // A set sentPages takes precedence over answer.
    if (sentPages)
        return *sentPages;
    return answer == JobResult::Sent ? SentPages::all(int(document.pages.size())) : SentPages{};
}

} // namespace kivo
