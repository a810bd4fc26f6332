/*
 * Reads back what a test PDF printed, using the external pdftotext and pdfinfo tools whose paths
 * are compiled in. pdftotext -bbox gives each word with its box and page, and pdfinfo gives the
 * page count and first page size. Both results are turned from PDF points into millimetres, so
 * tests can compare them directly with layouts measured in mm. Trouble is reported with
 * ADD_FAILURE and an empty result rather than an exception, so the calling test goes on.
 */
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace kivo::test {

QList<PdfWord> readPdfWords(const QString &pdfPath)
{
    // The XHTML goes next to the PDF, so each call for the same PDF overwrites the last one.
    const QString htmlPath = pdfPath + QStringLiteral(".html");
    QProcess process;
    process.start(QStringLiteral(KIVO_PDFTOTEXT), {QStringLiteral("-bbox"), pdfPath, htmlPath});
    process.waitForFinished(30000);
    QFile file(htmlPath);
    if (process.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString();
        return {};
    }
    // One point is 25.4/72 ≈ 0.3528 mm, so an edge at 72 pt becomes 25.4 mm.
    constexpr double mmPerPoint = 25.4 / 72.0;
    QList<PdfWord> words;
    // Starts at -1 so that the first page element makes it 0; each word takes the index of the
    // page element before it.
    int page = -1;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const double x0 = a.value("xMin").toDouble(), y0 = a.value("yMin").toDouble();
            const double x1 = a.value("xMax").toDouble(), y1 = a.value("yMax").toDouble();
            // readElementText consumes up to the word's end tag, so the loop resumes after it.
            words.append({page, xml.readElementText(),
                          QRectF(QPointF(x0, y0) * mmPerPoint, QPointF(x1, y1) * mmPerPoint)});
        }
    }
    return words;
}

const PdfWord *findWord(const QList<PdfWord> &words, const QString &text, int page)
{
    // Returns an address into words, which stays valid only while that list lives unchanged.
    for (const auto &w : words)
        if (w.page == page && w.text == text)
            return &w;
    return nullptr;
}

} // namespace kivo::test

namespace kivo::test {

PdfInfo readPdfInfo(const QString &pdfPath)
{
    QProcess process;
    process.start(QStringLiteral(KIVO_PDFINFO), {pdfPath});
    process.waitForFinished(30000);
    PdfInfo info;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith(QLatin1String("Page size:"))) {
            // The line reads "W x H pts": part 0 is the width, part 2 the height. For example,
            // 538.58 x 215.43 pt gives about 190 x 76 mm.
            const QStringList parts = line.mid(10).simplified().split(QLatin1Char(' '));
            constexpr double mmPerPoint = 25.4 / 72.0;
            info.pageSize = QSizeF(parts.value(0).toDouble(), parts.value(2).toDouble()) * mmPerPoint;
        }
    }
    // Zero pages means the tool failed, the file was unreadable or no Pages line came out.
    if (info.pages == 0)
        ADD_FAILURE() << "pdfinfo could not read " << pdfPath.toStdString();
    return info;
}

} // namespace kivo::test
