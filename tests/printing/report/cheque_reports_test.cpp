/*
 * Tests the cheque reports end to end: rows go into the cheque pipeline, Report renders a
 * ReportDocument, ReportPainter writes it as PDF, and the PdfText helpers read the words back in
 * millimetres. Positions are checked against the ChequeLayout tables, and each text meant to stay
 * whole is checked to be uncut, legible, inside the page and clear of every other word. Tests of
 * the ChequeFixture class share a temporary directory and the last written PDF path, so
 * readPdfInfo can inspect what print or write just produced. The last tests round-trip the cheque
 * and copy data files and check which amounts and file contents are refused.
 */
#include "PdfText.h"
#include "report/BuiltInReports.h"
#include "report/ChequeDataFiles.h"
#include "report/ChequeLayout.h"
#include "report/Report.h"
#include "report/ReportFonts.h"
#include "report/ReportPainter.h"
#include "report/TextFitting.h"
#include "Error.h"
#include "firebird/Numeric.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace kivo {
namespace {

QVariantMap sampleCheque()
{
    // Keys follow the cheque pipeline's fields. The first words of these texts are what the
    // Expected table below searches for in the PDF.
    return {{"pVALOR", "(1.234,56)"},
            {"pLINHA1", "HUM MIL DUZENTOS E TRINTA E QUATRO REAIS E"},
            {"pLINHA2", "CINQUENTA E SEIS CENTAVOS"},
            {"pFAVORECIDO", "FORNECEDORA TARVELO LTDA"},
            {"pCIDADE", "ITAPEVA"},
            {"pDIA", "15"},
            {"pMES", "MARCO"},
            {"pANO", "2024"},
            {"pBANCO", "001"},
            {"pDATA", QDate(2024, 3, 15)}};
}

// Long texts of a cheque: a large amount, a payee of 59 letters, a city too long for the room
// most banks leave before the day, the longest month.
QVariantMap longCheque()
{
    QVariantMap row = sampleCheque();
    // Each of these texts overrides one field of sampleCheque, so the amount, payee, city and
    // month are all at their longest while the rest stays the same.
    row["pVALOR"] = QStringLiteral("(1.234.567,89)");
    row["pLINHA1"] = QStringLiteral("UM MILHAO DUZENTOS E TRINTA E QUATRO MIL");
    row["pLINHA2"] = QStringLiteral("QUINHENTOS E SESSENTA E SETE REAIS E OITENTA E");
    row["pFAVORECIDO"] = QStringLiteral("CONSTRUTORA SAO JOAO DE OBRAS E SERVICOS DE ENGENHARIA LTDA");
    row["pCIDADE"] = QStringLiteral("ITAPECERICA DA SERRA");
    row["pMES"] = QStringLiteral("SETEMBRO");
    return row;
}

ChequeLayout layoutOf(std::array<double, 7> top, std::array<double, 7> left, double spacing)
{
    // Only the positions and line spacing are set; the page size keeps ChequeLayout's defaults.
    ChequeLayout layout;
    layout.top = top;
    layout.left = left;
    layout.wordsLineSpacing = spacing;
    return layout;
}

ChequeLayout bankLayout()
{
    ChequeLayout layout;
    // Index i holds pair i+1 of LAYOUT_CHEQUE. Index 4 (left 112) is where the day starts, so the
    // city must end before it.
    layout.top = {4, 10, 23, 30, 30, 30, 30};
    layout.left = {141, 35, 16, 90, 112, 129, 165};
    layout.wordsLineSpacing = 5;
    layout.pageHeight = 76;
    layout.pageWidth = 190;
    return layout;
}

// The layouts of LAYOUT_CHEQUE the banks are set up with, as the bank register stores them.
const std::pair<const char *, ChequeLayout> stockLayouts[] = {
    {"001", layoutOf({5, 13, 24, 31, 31, 31, 31}, {134, 30, 12, 72, 100, 114, 150}, 5)},
    {"104", layoutOf({4, 12, 23, 30, 30, 30, 30}, {132, 32, 14, 74, 104, 117, 152}, 6)},
    {"237", layoutOf({4.76, 11.38, 21.43, 29.9, 29.9, 29.9, 29.9}, {152.66, 14.55, 17.73, 94.72, 122.5, 136.26, 160.6}, 5)},
    {"341", layoutOf({3.5, 12.5, 24.5, 32, 32, 32, 32}, {136, 31, 13, 76, 103, 117.5, 151}, 5.5)},
    {"001 (76 x 190)", bankLayout()},
};

// Every text that must stay whole prints whole, at a legible size that fits its box, inside
// the page.
void expectNothingCut(const ReportDocument &document)
{
    // The page rect in mm. The 0.01 mm margin below absorbs rounding at the edges.
    const QRectF paper(QPointF(0, 0), document.page.size());
    for (const RenderedItem &item : document.pages.at(0).items) {
        if (!item.fitText || item.text.isEmpty())
            continue;
        SCOPED_TRACE(item.text.toStdString());
        EXPECT_FALSE(item.cut);
        EXPECT_GE(item.font.pointSize, TextFitting::smallestLegiblePointSize);
        // A text rotated by 90° runs along its box's height, so that is the room it must fit.
        const double length = item.rotation == 90 ? item.rect.height() : item.rect.width();
        EXPECT_LE(ReportFonts::textWidth(item.font, item.text), length + 0.02);
        EXPECT_TRUE(paper.adjusted(-0.01, -0.01, 0.01, 0.01).contains(item.rect));
    }
    // No field may be reported as cut either.
    EXPECT_EQ(cutChequeFields(document), QStringList());
}

// The longest payee the register keeps (80 letters) and the demo's municipality.
QVariantMap longestCheque()
{
    // The payee is replaced here; the amount, month and other long fields stay as in longCheque.
    QVariantMap row = longCheque();
    row["pFAVORECIDO"] = QStringLiteral("CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE DO RIBEIRA E LITORAL SUL - CONSAUDE/SP");
    row["pCIDADE"] = QStringLiteral("SAO JOAQUIM DO IRAPEMA");
    return row;
}

// No two printed words share any ink; the "##" fills lie behind the amount lines by design.
void expectNoWordOverAnother(const QList<test::PdfWord> &words)
{
    // Each pair is compared once. Boxes that only touch, or overlap by 0.05 mm or less in either
    // direction, still pass.
    for (int i = 0; i < words.size(); ++i) {
        for (int j = i + 1; j < words.size(); ++j) {
            if (words[i].text.startsWith(u'#') || words[j].text.startsWith(u'#'))
                continue;
            const QRectF common = words[i].box.intersected(words[j].box);
            EXPECT_FALSE(common.width() > 0.05 && common.height() > 0.05)
                << words[i].text.toStdString() << " over " << words[j].text.toStdString();
        }
    }
}

// The cheque report rendered to PDF and read back.
class ChequePdf : public ::testing::Test {
protected:
    QList<test::PdfWord> print(Report &report, const QList<QVariantMap> &rows)
    {
        // The render time is fixed, so anything printed from it is the same on every run.
        report.data().set(BuiltInReports::chequePipeline, rows);
        return write(report.render(QDateTime(QDate(2024, 3, 15), QTime(10, 0))));
    }
    QList<test::PdfWord> write(const ReportDocument &document)
    {
        // The file is named after the document title, so a later write of the same report in this
        // test replaces it. The path is kept for readPdfInfo.
        pdf = dir.filePath(document.title + QStringLiteral(".pdf"));
        ReportPainter::writePdf(document, pdf);
        return test::readPdfWords(pdf);
    }
    QList<test::PdfWord> printRelPrint(const ChequeLayout &layout, int advance)
    {
        Report report(QStringLiteral("rel_print"));
        // The lambda captures layout by reference; this is sound because render runs inside print,
        // while the caller's layout is still alive.
        report.beforePrint = [&](ReportTemplate &design) { placeChequeElements(design, layout, advance); };
        return print(report, {sampleCheque()});
    }

    QTemporaryDir dir;
    QString pdf;
};

// One field to find on the first page, and where bankLayout says it should start.
struct Expected {
    const char *firstWord;
    int pair;      // 1..7 of LAYOUT_CHEQUE
    bool leftOfPayee; // the second line of the words starts at LEFT3
    // Added to the pair's top. For CINQUENTA the value is 5 (bankLayout's line spacing), so with
    // advance 3 the expected top is 3 + 10 + 5 = 18 mm, and its left is LEFT3 = 16 mm.
    double extraTop;
};
const Expected fields[] = {
    {"(1.234,56)", 1, false, 0}, {"HUM", 2, false, 0}, {"CINQUENTA", 2, true, 5}, {"FORNECEDORA", 3, false, 0},
    {"15", 5, false, 0},         {"MARCO", 6, false, 0}, {"2024", 7, false, 0},
};

TEST_F(ChequePdf, RelPrintPutsEachFieldAtTheBanksPosition)
{
    // The advance moves the whole cheque down by that many millimetres, so each expected top grows
    // by it while lefts stay the same.
    for (int advance : {0, 3}) {
        SCOPED_TRACE(advance);
        const ChequeLayout layout = bankLayout();
        const auto words = printRelPrint(layout, advance);
        for (const auto &f : fields) {
            SCOPED_TRACE(f.firstWord);
            const test::PdfWord *word = test::findWord(words, QString::fromLatin1(f.firstWord));
            ASSERT_NE(word, nullptr);
            const int i = f.pair - 1;
            // Half a millimetre of tolerance covers glyph side bearings in pdftotext's boxes.
            EXPECT_NEAR(word->box.left(), f.leftOfPayee ? layout.left[2] : layout.left[i], 0.5);
            EXPECT_NEAR(word->box.top(), advance + layout.top[i] + f.extraTop, 0.5);
        }
        // The city, right-aligned in its box from LEFT4, ends before the day printed inside it.
        const test::PdfWord *city = test::findWord(words, QStringLiteral("ITAPEVA"));
        ASSERT_NE(city, nullptr);
        // With bankLayout the city ends at 112 mm minus the gap, and its top is on pair 4's line
        // at 30 mm plus the advance.
        EXPECT_NEAR(city->box.right(), layout.left[4] - TextFitting::gapMm, 0.5);
        EXPECT_NEAR(city->box.top(), advance + layout.top[3], 0.5);
        const test::PdfInfo info = test::readPdfInfo(pdf);
        // 0.18 mm is about half a point, the rounding pdfinfo applies to page sizes.
        EXPECT_NEAR(info.pageSize.width(), 190, 0.18);
        EXPECT_NEAR(info.pageSize.height(), 76, 0.18);
    }
}

TEST_F(ChequePdf, StockLayoutsPrintNoTextOverAnotherAndNoTextCut)
{
    // Five layouts times two rows make ten renders, each checked both as a document and as PDF
    // words.
    for (const auto &[bank, layout] : stockLayouts) {
        for (const QVariantMap &row : {longCheque(), longestCheque()}) {
            SCOPED_TRACE(bank);
            SCOPED_TRACE(row["pFAVORECIDO"].toString().toStdString());
            Report report(QStringLiteral("rel_print"));
            report.beforePrint = [&layout = layout](ReportTemplate &design) { placeChequeElements(design, layout, 0); };
            report.data().set(BuiltInReports::chequePipeline, {row});
            // The render works with an empty date-time; this test needs only the layout and the
            // text.
            const ReportDocument document = report.render({});
            expectNothingCut(document);
            const auto words = write(document);
            expectNoWordOverAnother(words);
            // These texts have no spaces, so each is found as a single word only if it printed
            // whole.
            for (const char *w : {"(1.234.567,89)", "SETEMBRO", "2024"})
                EXPECT_NE(test::findWord(words, QString::fromLatin1(w)), nullptr) << w;
            const QString payee = row["pFAVORECIDO"].toString();
            // The payee's last word, such as LTDA or CONSAUDE/SP, shows the payee printed up to
            // its end.
            EXPECT_NE(test::findWord(words, payee.section(u' ', -1)), nullptr);
            // The city is right-aligned and ends before the day, whole at its own size.
            const QString city = row["pCIDADE"].toString();
            const RenderedItem *cityItem = document.pages[0].find(QStringLiteral("ppCidade"));
            EXPECT_EQ(cityItem->text, city);
            // The city keeps the 12 pt size rather than shrinking, and stays whole.
            EXPECT_EQ(cityItem->font.pointSize, 12);
            const test::PdfWord *cityEnd = test::findWord(words, city.section(u' ', -1));
            ASSERT_NE(cityEnd, nullptr);
            // The city's last word ends between 0.6 mm before and 0.3 mm past the gap before the
            // day.
            EXPECT_LE(cityEnd->box.right(), layout.left[4] - TextFitting::gapMm + 0.3);
            EXPECT_GE(cityEnd->box.right(), layout.left[4] - TextFitting::gapMm - 0.6);
        }
    }
}

// The copy sheet at A4: the demo's municipality prints whole on its line, and the date after
// it, clear of it.
TEST_F(ChequePdf, CopySheetPrintsTheCityWholeAndApartFromTheDate)
{
    Report report(QStringLiteral("RelCopia"));
    // The copy sheet reads its own pipeline, named Copia, with a separate set of fields.
    report.data().set(QStringLiteral("Copia"),
                      {{{"BANCO", "001"},
                        {"VALOR", 1234567.89},
                        {"EXTENSO_LINHA1", "UM MILHAO DUZENTOS E TRINTA E QUATRO MIL QUINHENTOS E SESSENTA"},
                        {"EXTENSO_LINHA2", "E SETE REAIS E OITENTA E NOVE CENTAVOS"},
                        {"FAVORECIDO", longestCheque()["pFAVORECIDO"]},
                        {"CIDADE", "SAO JOAQUIM DO IRAPEMA"},
                        {"DATA", QDate(2024, 3, 15)},
                        {"HISTORICO", "PAGAMENTO DE SERVICOS"}}});
    const ReportDocument document = report.render({});
    for (const RenderedItem &item : document.pages.at(0).items)
        EXPECT_FALSE(item.cut) << item.name.toStdString();
    const auto words = write(document);
    expectNoWordOverAnother(words);
    const test::PdfWord *irapema = test::findWord(words, QStringLiteral("IRAPEMA"));
    const test::PdfWord *date = test::findWord(words, QStringLiteral("15/03/2024"));
    ASSERT_TRUE(irapema && date);
    // Same line within 0.3 mm, and at least 1 mm of space between the city's end and the date.
    EXPECT_NEAR(irapema->box.top(), date->box.top(), 0.3);
    EXPECT_LT(irapema->box.right() + 1, date->box.left());
    EXPECT_NE(test::findWord(words, QStringLiteral("CONSAUDE/SP")), nullptr);
}

TEST_F(ChequePdf, AvulsoKeepsLongPayeeAndCityWhole)
{
    // Each payee, and whether it must shrink below 12 pt to fit the room up to the page edge.
    const struct {
        QString payee;
        bool smaller; // too long even for the free room up to the page edge
    } cases[] = {{longCheque()["pFAVORECIDO"].toString(), false}, {longestCheque()["pFAVORECIDO"].toString(), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payee.toStdString());
        QVariantMap row = longCheque();
        row["pFAVORECIDO"] = c.payee;
        row["pCIDADE"] = QStringLiteral("PIRAPORA DO BOM JESUS DE ITAPECERICA DA SERRA");
        Report report(QStringLiteral("RelatorioAvulso"));
        report.data().set(BuiltInReports::chequePipeline, {row});
        const ReportDocument document = report.render({});
        expectNothingCut(document);
        const RenderedItem *payee = document.pages[0].find(QStringLiteral("ppNome"));
        EXPECT_EQ(payee->font.pointSize < 12, c.smaller);
        // The payee still starts at the bottom of its box and runs up towards the page edge.
        EXPECT_NEAR(payee->rect.bottom(), 75.406 + 89.959, 0.01);

        const auto words = write(document);
        expectNoWordOverAnother(words);
        const QStringList payeeWords = c.payee.split(u' ');
        const test::PdfWord *last = test::findWord(words, payeeWords.last());
        ASSERT_NE(last, nullptr);
        // The text runs upward, so its last word is the highest. A top of at least -0.01 mm keeps
        // it on the page.
        EXPECT_GE(last->box.top(), -0.01);
        // The city is right-aligned: it still ends at the top of its box, and its first letters
        // are on the page.
        const test::PdfWord *cityStart = test::findWord(words, QStringLiteral("PIRAPORA"));
        const test::PdfWord *cityEnd = test::findWord(words, QStringLiteral("SERRA"));
        ASSERT_TRUE(cityStart && cityEnd);
        // The city is right-aligned and runs upward, so its last word stays at the box top of
        // about 65.352 mm while its first word grows downward, still within the 176 mm page.
        EXPECT_NEAR(cityEnd->box.top(), 65.352, 0.3);
        EXPECT_LE(cityStart->box.bottom(), 176);
    }
}

TEST_F(ChequePdf, StoredChequeTemplateIsKeptWholeToo)
{
    // A template stored before texts could be kept whole: its fields do not say so.
    ReportTemplate stored = BuiltInReports::design(QStringLiteral("RelatorioAvulso"));
    // Clearing fitText on every element mimics the stored template; keepChequeTextsWhole, run
    // before printing, must set it back on the payee.
    for (auto &band : stored.bands)
        for (auto &e : band.elements)
            e.fitText = false;
    const QVariantMap row = longestCheque();
    Report report(QStringLiteral("RelatorioAvulso"), stored);
    report.beforePrint = keepChequeTextsWhole;
    report.data().set(BuiltInReports::chequePipeline, {row});
    const ReportDocument document = report.render({});
    expectNothingCut(document);
    const RenderedItem *payee = document.pages[0].find(QStringLiteral("ppNome"));
    ASSERT_NE(payee, nullptr);
    EXPECT_TRUE(payee->fitText);
    EXPECT_LT(payee->font.pointSize, 12);
}

// A payee longer than any page holds at a legible size (300 letters) prints at that size, cut,
// and the cut field is named; nothing else is.
TEST_F(ChequePdf, TextBeyondThePageIsCutAtTheSmallestLegibleSizeAndNamed)
{
    QVariantMap row = longCheque();
    // The phrase is 36 characters, so nine copies make 324 and left(300) keeps exactly 300.
    row["pFAVORECIDO"] = QStringLiteral("PREFEITURA MUNICIPAL DE ITAPECERICA ").repeated(9).left(300);
    for (const char *name : {"RelatorioAvulso", "rel_print"}) {
        SCOPED_TRACE(name);
        Report report(QString::fromLatin1(name));
        // Only rel_print is placed, with bank 001's stock layout; RelatorioAvulso keeps its own
        // design.
        report.beforePrint = [](ReportTemplate &design) {
            if (design.name == QLatin1String("rel_print"))
                placeChequeElements(design, stockLayouts[0].second, 0);
        };
        report.data().set(BuiltInReports::chequePipeline, {row});
        const ReportDocument document = report.render({});
        const RenderedItem *payee = document.pages[0].find(QStringLiteral("ppNome"));
        ASSERT_NE(payee, nullptr);
        EXPECT_TRUE(payee->cut);
        EXPECT_EQ(payee->font.pointSize, TextFitting::smallestLegiblePointSize);
        // The printed text is a leading part of the payee, and still more than 80 letters long, so
        // it was shortened only at the page's end.
        EXPECT_TRUE(row["pFAVORECIDO"].toString().startsWith(payee->text));
        EXPECT_GT(payee->text.size(), 80);
        // Favorecido is the only cut field reported.
        EXPECT_EQ(cutChequeFields(document), QStringList{QStringLiteral("Favorecido")});
        expectNoWordOverAnother(write(document));
    }
}

TEST_F(ChequePdf, WithoutLineSpacingBothWordLinesShareOneBaseline)
{
    ChequeLayout layout = bankLayout();
    // With no spacing, both amount lines are placed on the same top.
    layout.wordsLineSpacing = 0;
    const auto words = printRelPrint(layout, 0);
    const test::PdfWord *second = test::findWord(words, QStringLiteral("CINQUENTA"));
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->box.left(), layout.left[2], 0.5);
    // The second line, kept clear of the first, may print smaller, but on the same baseline.
    Report report(QStringLiteral("rel_print"));
    report.beforePrint = [&](ReportTemplate &design) { placeChequeElements(design, layout, 0); };
    report.data().set(BuiltInReports::chequePipeline, {sampleCheque()});
    const RenderedPage page = report.render({}).pages.at(0);
    const auto baseline = [&](const char *name) {
        const RenderedItem *item = page.find(QLatin1String(name));
        // Baseline = box top + font ascent. A smaller second line moves its box down rather than
        // its baseline.
        return item->rect.top() + ReportFonts::ascent(item->font);
    };
    EXPECT_NEAR(baseline("ppExtenso"), baseline("ppExtenso1"), 0.01);
}

// Without a layout row every element stands at the corner, moved only by the advance. The
// texts cannot all print there whole: those cut are named, so the print command asks first.
TEST_F(ChequePdf, BankWithoutLayoutPutsEverythingAtTheCornerAndNamesWhatIsCut)
{
    ChequeLayout none;
    // A default ChequeLayout with advance 3: every detail element is expected at left 0 and top 3.
    none.wordsLineSpacing = 0;
    ReportTemplate design = BuiltInReports::design(QStringLiteral("rel_print"));
    placeChequeElements(design, none, 3);
    for (const ReportElement &e : design.band(BandType::Detail)->elements) {
        EXPECT_EQ(e.left, 0) << e.name.toStdString();
        EXPECT_EQ(e.top, 3) << e.name.toStdString();
    }
    Report report(QStringLiteral("rel_print"), design);
    report.data().set(BuiltInReports::chequePipeline, {sampleCheque()});
    const ReportDocument document = report.render({});
    // At the corner the payee cannot fit whole, so it must be among the named cut fields.
    EXPECT_TRUE(cutChequeFields(document).contains(QStringLiteral("Favorecido")));
    for (const RenderedItem &item : document.pages[0].items)
        if (item.fitText)
            EXPECT_GE(item.font.pointSize, TextFitting::smallestLegiblePointSize) << item.name.toStdString();
}

TEST_F(ChequePdf, GroupedRunPrintsOnePagePerCheque)
{
    Report report(QStringLiteral("rel_print"));
    QList<QVariantMap> rows;
    // Four rows with distinct payees CREDOR0..CREDOR3; row i must print on page i.
    for (int i = 0; i < 4; ++i) {
        QVariantMap row = sampleCheque();
        row["pFAVORECIDO"] = QStringLiteral("CREDOR%1").arg(i);
        rows << row;
    }
    const auto words = print(report, rows);
    EXPECT_EQ(test::readPdfInfo(pdf).pages, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(test::findWord(words, QStringLiteral("CREDOR%1").arg(i), i), nullptr) << i;
}

TEST_F(ChequePdf, AvulsoTextRunsUpTheLongSide)
{
    Report report(QStringLiteral("RelatorioAvulso"));
    // Two rows on the Avulso report still give a single page, as the pages == 1 check below shows.
    const auto words = print(report, {sampleCheque(), sampleCheque()});
    const test::PdfInfo info = test::readPdfInfo(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.pageSize.width(), 76, 0.18);
    EXPECT_NEAR(info.pageSize.height(), 176, 0.18);
    const test::PdfWord *payee = test::findWord(words, QStringLiteral("FORNECEDORA"));
    ASSERT_NE(payee, nullptr);
    // A box more than three times as tall as it is wide shows the word runs along the page's long
    // side.
    EXPECT_GT(payee->box.height(), payee->box.width() * 3);
    // The payee's box: left 26.194, bottom 75.406 + 89.959; its first word starts there.
    EXPECT_NEAR(payee->box.left(), 26.194, 0.5);
    EXPECT_NEAR(payee->box.bottom(), 75.406 + 89.959, 0.5);
    // The value is right-aligned: it ends at the top of its box.
    const test::PdfWord *value = test::findWord(words, QStringLiteral("(1.234,56)"));
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->box.top(), 2.646, 0.5);
}

TEST(ChequeReports, AmountLinesLieOpaqueOverTheirFill)
{
    for (const char *name : {"rel_print", "RelatorioAvulso"}) {
        SCOPED_TRACE(name);
        Report report(QString::fromLatin1(name));
        report.data().set(BuiltInReports::chequePipeline, {sampleCheque()});
        const ReportDocument document = report.render({});
        const RenderedPage &page = document.pages.at(0);
        // Each amount line is checked with the "##" fill that lies behind it.
        for (const auto &[line, fill] : {std::pair{"ppExtenso", "ppExtensofundo"}, std::pair{"ppExtenso1", "ppExtenso1fundo"}}) {
            int lineIndex = -1, fillIndex = -1;
            for (int i = 0; i < page.items.size(); ++i) {
                if (page.items[i].name == QLatin1String(line))
                    lineIndex = i;
                if (page.items[i].name == QLatin1String(fill))
                    fillIndex = i;
            }
            ASSERT_GE(fillIndex, 0);
            ASSERT_GT(lineIndex, fillIndex); // drawn after, so on top
            EXPECT_TRUE(page.items[lineIndex].opaque);
            EXPECT_FALSE(page.items[fillIndex].opaque);
            EXPECT_TRUE(page.items[fillIndex].text.startsWith(QStringLiteral("## ## ")));
            // Sized to its text, so the fill shows after it.
            EXPECT_LT(qMax(page.items[lineIndex].rect.width(), page.items[lineIndex].rect.height()),
                      qMax(page.items[fillIndex].rect.width(), page.items[fillIndex].rect.height()));
        }
    }
}

// The room measured for the amount in words is what each line holds from its own place, at
// the smallest legible size at most: a line that long prints whole there; one letter more is
// cut, or would have to start before its place, over the form's own text.
TEST(ChequeReports, AmountLinesRoomIsWhatEachLineHoldsFromItsPlace)
{
    // A null layout means the Avulso design, which only has its texts kept whole; otherwise the
    // stock layout is placed with no advance.
    const auto render = [](const char *name, const ChequeLayout *layout, const QVariantMap &row) {
        Report report(QString::fromLatin1(name));
        report.beforePrint = [layout](ReportTemplate &design) {
            if (layout)
                placeChequeElements(design, *layout, 0);
            else
                keepChequeTextsWhole(design);
        };
        report.data().set(BuiltInReports::chequePipeline, {row});
        return report.render({});
    };
    // Where a line starts, along the direction its text runs.
    const auto start = [](const RenderedItem &item) {
        // Text rotated by 90° runs upward, so it starts at its bottom. Negating the bottom lets
        // start compare the same way for both directions: smaller means earlier.
        return item.rotation == 90 ? -item.rect.bottom() : item.rect.left();
    };
    // "SETECENTOS" is 10 letters, repeated 30 times, so any length up to 300 is built exactly.
    const auto wordsOf = [](qsizetype length) { return QStringLiteral("SETECENTOS").repeated(30).left(length); };
    std::vector<std::pair<std::string, const ChequeLayout *>> designs = {{"RelatorioAvulso", nullptr}};
    for (const auto &[bank, layout] : stockLayouts)
        designs.emplace_back(std::string("rel_print ") + bank, &layout);
    for (const auto &[design, layout] : designs) {
        SCOPED_TRACE(design);
        const char *name = layout ? "rel_print" : "RelatorioAvulso";
        // The probe row is rendered, and amountLinesRoom reads from that render how many letters
        // each line holds.
        const AmountLinesRoom room = amountLinesRoom(render(name, layout, amountLinesProbe(longestCheque())));
        // Every stock layout holds far more than the usual wrap of 50.
        EXPECT_GT(room.line1, 80);
        EXPECT_GT(room.line2, 80);
        QVariantMap row = longestCheque();
        // Each line is filled to exactly its measured room, then to one letter more in the second
        // render.
        row["pLINHA1"] = wordsOf(room.line1);
        row["pLINHA2"] = wordsOf(room.line2);
        const RenderedPage whole = render(name, layout, row).pages.at(0);
        row["pLINHA1"] = wordsOf(room.line1 + 1);
        row["pLINHA2"] = wordsOf(room.line2 + 1);
        const RenderedPage longer = render(name, layout, row).pages.at(0);
        for (const char *line : {"ppExtenso", "ppExtenso1"}) {
            SCOPED_TRACE(line);
            const RenderedItem *fits = whole.find(QString::fromLatin1(line));
            const RenderedItem *more = longer.find(QString::fromLatin1(line));
            EXPECT_FALSE(fits->cut);
            EXPECT_GE(fits->font.pointSize, TextFitting::smallestLegiblePointSize);
            // One letter past the room must either be cut or start more than 0.01 mm earlier than
            // the line that fit.
            EXPECT_TRUE(more->cut || start(*more) < start(*fits) - 0.01);
        }
    }
}

TEST(ChequeDataFiles, WrittenRowsReadBackForTheReports)
{
    QTemporaryDir dir;
    QVariantMap first = sampleCheque();
    // Markup characters, a CR LF line break and a non-ASCII letter must come back unchanged.
    first["pHISTORICO"] = QStringLiteral("PAGAMENTO DE <NOTA> & SERVIÇOS\r\nSEGUNDA LINHA");
    first["pBANCO"] = QStringLiteral("0012345678"); // longer than its 6 characters
    QVariantMap second = sampleCheque();
    second["pFAVORECIDO"] = QStringLiteral("OUTRO");
    second.remove("pDATA");
    const QString path = ChequeDataFiles::writeChequeFile(dir.path(), {first, second});
    EXPECT_TRUE(path.endsWith(QStringLiteral("/IMPCHEQUE.XML")));
    const DataPipeline read = ChequeDataFiles::readChequeFile(dir.path());
    EXPECT_EQ(read.name, BuiltInReports::chequePipeline);
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_EQ(read.rows[0]["pHISTORICO"].toString(), first["pHISTORICO"].toString());
    // The bank code is kept to its first six characters: 0012345678 reads back as 001234.
    EXPECT_EQ(read.rows[0]["pBANCO"].toString(), QStringLiteral("001234"));
    EXPECT_EQ(read.rows[0]["pDATA"].toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(read.rows[1]["pFAVORECIDO"].toString(), QStringLiteral("OUTRO"));
    // A row written without pDATA reads back with a null date.
    EXPECT_TRUE(read.rows[1]["pDATA"].isNull());

    QVariantMap copy{{"VALOR", 1234.56789}, {"CHEQUE", "000123"}, {"DATA", QDate(2024, 3, 15)}};
    ChequeDataFiles::writeCopyFile(dir.path(), copy);
    const DataPipeline copyRead = ChequeDataFiles::readCopyFile(dir.path());
    ASSERT_EQ(copyRead.rows.size(), 1);
    // 1234.56789 comes back rounded to four decimals: 12345679 × 10⁻⁴ = 1234.5679.
    EXPECT_EQ(copyRead.rows[0]["VALOR"].value<Numeric>(), (Numeric{12345679, -4}));
}

TEST(ChequeDataFiles, AnAmountBeyondACurrencyFieldIsRefusedAndTheFileKept)
{
    QTemporaryDir dir;
    ChequeDataFiles::writeCopyFile(dir.path(), {{"VALOR", 10.5}, {"CHEQUE", "000123"}});
    QFile file(dir.filePath(ChequeDataFiles::copyFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes before each refused write, so each refusal can be shown to leave the file
    // as it was.
    const QByteArray before = file.readAll();
    file.close();
    // A currency value is read back as 18 digits, four of them decimals; NaN is no amount at all.
    for (const QVariant &amount : {QVariant(8.188888881234600e15), QVariant(-1e14), QVariant(std::nan("")),
                                   QVariant::fromValue(Numeric{Q_INT64_C(100000000000000000), -3})}) {
        SCOPED_TRACE(amount.toString().toStdString());
        try {
            ChequeDataFiles::writeCopyFile(dir.path(), {{"VALOR", amount}, {"CHEQUE", "000124"}});
            ADD_FAILURE() << "written";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Não foi possível gravar o arquivo \"IMPCHEQUE_COPIA.XML\": o valor ")))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("do campo VALOR excede o limite de um valor monetário.")));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
    }
    // 99999999999999.5 has fourteen integer digits, so it is accepted and reads back as
    // 999999999999995000 × 10⁻⁴.
    ChequeDataFiles::writeCopyFile(dir.path(), {{"VALOR", 99999999999999.5}, {"CHEQUE", "000125"}});
    EXPECT_EQ(ChequeDataFiles::readCopyFile(dir.path()).rows[0]["VALOR"].value<Numeric>(),
              (Numeric{Q_INT64_C(999999999999995000), -4}));
}

TEST(ChequeDataFiles, FileThatIsNotOursIsRefused)
{
    QTemporaryDir dir;
    // A binary blob and an XML packet of another kind must both be refused with the same message.
    for (const QByteArray &content : {QByteArray("\x96\x19\xe0\xbd\x01\x00binary packet"), QByteArray("<DATAPACKET Version=\"2.0\"/>")}) {
        QFile file(dir.filePath(ChequeDataFiles::chequeFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            ChequeDataFiles::readChequeFile(dir.path());
            ADD_FAILURE() << "accepted";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("O arquivo \"IMPCHEQUE.XML\" não contém dados de impressão válidos."));
        }
    }
}

} // namespace
} // namespace kivo
