#include "FileReportSink.h"

#include "Error.h"
#include "ReportPainter.h"

#include <QDir>

namespace kivo {

FileReportSink::FileReportSink(QString folder, Format format, double dotsPerInch)
    : m_folder(std::move(folder)), m_format(format), m_dotsPerInch(dotsPerInch)
{
}

JobResult FileReportSink::present(const ReportDocument &document)
{
    const QString base = QDir(m_folder).filePath(QStringLiteral("%1-%2").arg(++m_count).arg(document.title));
    if (m_format == Format::Pdf) {
        ReportPainter::writePdf(document, base + QStringLiteral(".pdf"));
        m_files << base + QStringLiteral(".pdf");
        return answer;
    }
    for (int page = 0; page < document.pages.size(); ++page) {
        const QString path = QStringLiteral("%1-%2.png").arg(base).arg(page + 1);
        if (!ReportPainter::pageImage(document, page, m_dotsPerInch).save(path, "PNG"))
            throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path));
        m_files << path;
    }
    return answer;
}

} // namespace kivo
