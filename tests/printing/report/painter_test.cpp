/*
 * Checks what ReportPainter draws from a rendered ReportDocument. It covers where text lands in a
 * PDF, how opaque and transparent labels cover what lies behind them in a PNG, that a plain line
 * matches a laid-out one, and the PDF's page count and size. It also checks how PaperBin maps a
 * driver's bin name to a QPrinter paper source, and that setupPrinter applies it. Documents come
 * from small templates rendered with no data, with positions in millimetres.
 */
#include "PdfText.h"
#include "report/BuiltInReports.h"
#include "report/FileReportSink.h"
#include "report/PaperBin.h"
#include "report/Report.h"
#include "report/ReportPainter.h"
#include "report/ReportRenderer.h"

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo {
namespace {

// A turned label gets a 5 × 60 mm box so the text runs along its tall side; a level one gets 80 ×
// 5 mm.
ReportElement label(const QString &text, double left, double top, int rotation = 0)
{
    ReportElement e;
    e.name = text;
    e.text = text;
    e.left = left;
    e.top = top;
    e.width = rotation ? 5 : 80;
    e.height = rotation ? 60 : 5;
    e.rotation = rotation;
    e.font.pointSize = 12;
    return e;
}

// One Title band 70 mm high on a page with a 3 mm left margin, so every element lands 3 mm right
// of its own left.
ReportDocument singlePage(std::vector<ReportElement> elements, QSizeF size = {176, 77})
{
    ReportTemplate report;
    report.name = QStringLiteral("teste");
    report.page.width = size.width();
    report.page.height = size.height();
    report.page.margins.left = 3;
    report.addBand(BandType::Title, 70).elements = std::move(elements);
    return ReportRenderer(report, {}, {}).render();
}

TEST(ReportPainter, PdfTextLandsAtItsMillimetres)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("teste.pdf"));
    ReportPainter::writePdf(singlePage({label(QStringLiteral("HORIZONTAL"), 30, 40),
                                        label(QStringLiteral("VERTICAL"), 100, 10, 90)}),
                            pdf);
    const auto words = test::readPdfWords(pdf);
    const test::PdfWord *horizontal = test::findWord(words, QStringLiteral("HORIZONTAL"));
    ASSERT_NE(horizontal, nullptr);
    // The left is the element's 30 mm plus the 3 mm margin, and the width is ten letters of 2.54
    // mm.
    EXPECT_NEAR(horizontal->box.left(), 33, 0.5);
    EXPECT_NEAR(horizontal->box.top(), 40, 0.5);
    EXPECT_NEAR(horizontal->box.width(), 10 * 2.54, 0.5);

    // Turned text runs upwards from the bottom of its box: tall and narrow.
    const test::PdfWord *vertical = test::findWord(words, QStringLiteral("VERTICAL"));
    ASSERT_NE(vertical, nullptr);
    // Eight letters of 2.54 mm make its height. Its bottom is the box's 10 + 60 mm and its left is
    // 100 + 3 mm.
    EXPECT_NEAR(vertical->box.height(), 8 * 2.54, 0.5);
    EXPECT_LT(vertical->box.width(), 6);
    EXPECT_NEAR(vertical->box.bottom(), 70, 0.5);
    EXPECT_NEAR(vertical->box.left(), 103, 0.5);
}

TEST(ReportPainter, OpaqueTextHidesWhatLiesBehindAndTransparentDoesNot)
{
    // A dark bar of "#" with, over its left half, an opaque blank label; over its right
    // half, a transparent one.
    ReportElement bar = label(QString(30, QLatin1Char('#')), 10, 10);
    // The bar's 30 marks of 2.54 mm reach from 10 to about 86 mm. The opaque label covers 10 to 40
    // mm and the transparent one 45 to 75 mm.
    ReportElement opaque = label(QStringLiteral(" "), 10, 10);
    opaque.name = QStringLiteral("opaque");
    opaque.width = 30;
    opaque.transparent = false;
    ReportElement transparent = opaque;
    transparent.name = QStringLiteral("transparent");
    transparent.left = 45;
    transparent.transparent = true;
    QTemporaryDir dir;
    FileReportSink sink(dir.path(), FileReportSink::Format::Png, 254);
    sink.present(singlePage({bar, opaque, transparent}, {100, 30}));
    ASSERT_EQ(sink.files().size(), 1);
    const QImage image(sink.files().first());
    ASSERT_EQ(image.width(), 1000); // 100 mm at 10 dots a millimetre

    // Counts dark dots between two millimetre marks over rows 100 to 149, the 5 mm the labels span
    // from 10 mm down.
    const auto darkDots = [&image](double fromMm, double toMm) {
        int dark = 0;
        for (int x = int(fromMm * 10); x < int(toMm * 10); ++x)
            for (int y = 100; y < 150; ++y)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    // Nothing of the bar shows through the opaque label, while many dots show through the
    // transparent one.
    EXPECT_EQ(darkDots(14, 42), 0);
    EXPECT_GT(darkDots(49, 77), 500);
}

TEST(ReportPainter, APlainLineIsDrawnWhereTheBoxLayoutPutsIt)
{
    // A single line from the left is drawn at its baseline without laying the box out; the
    // same text laid out by the box (word wrap takes that way) must cover the same dots.
    const auto page = [](bool wrapped) {
        // Accented capitals and descenders reach above and below the plain letters, so both ways
        // must place ascent and descent alike.
        ReportElement line = label(QStringLiteral("PAGUE Ágil ÇÃ gjpq"), 10, 10);
        line.wordWrap = wrapped;
        return ReportPainter::pageImage(singlePage({line}, {100, 30}), 0, 254);
    };
    const QImage plain = page(false);
    const QImage laidOut = page(true);
    ASSERT_EQ(plain.size(), laidOut.size());
    int differing = 0;
    int dark = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            differing += qAbs(qGray(plain.pixel(x, y)) - qGray(laidOut.pixel(x, y))) > 64;
            dark += qGray(plain.pixel(x, y)) < 128;
        }
    EXPECT_GT(dark, 1000);
    // At most one dot in a hundred of the dark ones may differ by more than 64 grey levels.
    EXPECT_LE(differing, dark / 100);
}

TEST(ReportPainter, PdfPagesHaveTheReportsPaper)
{
    QTemporaryDir dir;
    ReportTemplate report;
    report.page.width = 76;
    report.page.height = 176;
    // A detail band 100 mm high on a 176 mm page, with three empty rows, puts one row on each
    // page: three pages.
    report.addBand(BandType::Detail, 100);
    ReportData data;
    data.set(QString(), {{}, {}, {}});
    const ReportDocument document = ReportRenderer(report, data, {}).render();
    ASSERT_EQ(document.pages.size(), 3);
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    ReportPainter::writePdf(document, pdf);
    const test::PdfInfo info = test::readPdfInfo(pdf);
    EXPECT_EQ(info.pages, 3);
    // PDF page sizes are whole points: within half a point.
    EXPECT_NEAR(info.pageSize.width(), 76, 0.18);
    EXPECT_NEAR(info.pageSize.height(), 176, 0.18);
}

TEST(PaperBin, NamesOfTheDriversBinsGiveThePrintersSource)
{
    // Names are matched by their words, in Portuguese or English, so tractor feed and continuous
    // form both give Tractor. An empty name, or one with no known word, gives no source.
    const std::pair<const char *, std::optional<QPrinter::PaperSource>> cases[] = {
        {"Alimentação por tracion", QPrinter::Tractor},
        {"Formulário Contínuo", QPrinter::Tractor},
        {"Tractor feed", QPrinter::Tractor},
        {"Alimentação manual", QPrinter::Manual},
        {"Envelope manual", QPrinter::EnvelopeManual},
        {"Envelope", QPrinter::Envelope},
        {"Bandeja inferior", QPrinter::Lower},
        {"Upper tray", QPrinter::Upper},
        {"Seleção automática", QPrinter::Auto},
        {"", std::nullopt},
        {"Bandeja 7", std::nullopt},
    };
    for (const auto &[bin, source] : cases) {
        SCOPED_TRACE(bin);
        EXPECT_EQ(PaperBin::paperSource(QString::fromUtf8(bin)), source);
    }
}

TEST(PaperBin, ThePrinterGetsTheBinOfTheReport)
{
    Report cheque(QStringLiteral("RelatorioAvulso"));
    QPrinter printer;
    // PDF output lets setupPrinter run without a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The report is rendered with no data before its printer is set up, and the paper source that
    // results must be Tractor.
    ReportPainter::setupPrinter(cheque.render({}), printer);
    EXPECT_EQ(printer.paperSource(), QPrinter::Tractor);
}

} // namespace
} // namespace kivo
