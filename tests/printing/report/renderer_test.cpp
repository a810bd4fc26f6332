/*
 * Checks how ReportRenderer lays a ReportTemplate and its ReportData out in pages: grouped sums,
 * page headers and footers on each page, the page limit, a run with no rows, and hidden elements.
 * Separate tests check which edge an auto-sized text keeps. Others check how a text marked fitText
 * gains room, then a smaller font, then a cut, using ReportFonts widths and TextFitting's smallest
 * legible size. The fixture's template is built for each test, and each test adds rows or changes
 * one setting before calling render.
 */
#include "report/ReportFonts.h"
#include "report/ReportRenderer.h"
#include "report/TextFitting.h"
#include "firebird/Numeric.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

// Every element made here is 60 × 4 mm at left 0. field names the column a data field or sum
// reads.
ReportElement textElement(ElementType type, const QString &name, double top, const QString &field = {})
{
    ReportElement e;
    e.type = type;
    e.name = name;
    e.top = top;
    e.field = field;
    e.width = 60;
    e.height = 4;
    return e;
}

// VALOR is a Numeric of cents with exponent -2, so 10050 stands for 100.50.
QVariantMap payment(const QString &account, qint64 cents)
{
    return {{QStringLiteral("CONTA"), account}, {QStringLiteral("VALOR"), QVariant::fromValue(Numeric{cents, -2})}};
}

// A list of payments grouped by account, with page header and footer, on pages that hold
// a header, a footer and four 10 mm bands.
class GroupedReport : public ::testing::Test {
protected:
    GroupedReport()
    {
        report.mainPipeline = QStringLiteral("Pagamentos");
        // A 70 mm page with 5 mm margins leaves 60 mm. The page header and footer take 10 mm each,
        // so four 10 mm bands fit between them and the footer starts at 55 mm.
        report.page.height = 70;
        report.page.margins = {5, 5, 5, 5};
        report.addBand(BandType::PageHeader, 10).elements.push_back(
            textElement(ElementType::Label, QStringLiteral("cabecalho"), 0));
        report.addBand(BandType::Title, 10).elements.push_back(
            textElement(ElementType::Label, QStringLiteral("titulo"), 0));
        ReportBand &header = report.addBand(BandType::GroupHeader, 10);
        header.groupField = QStringLiteral("CONTA");
        header.elements.push_back(textElement(ElementType::DataField, QStringLiteral("conta"), 0, QStringLiteral("CONTA")));
        report.addBand(BandType::Detail, 10).elements.push_back(
            textElement(ElementType::DataField, QStringLiteral("valor"), 0, QStringLiteral("VALOR")));
        // Group header and footer share groupField CONTA, so a change of account closes one group
        // with its footer and opens the next with a header.
        ReportBand &footer = report.addBand(BandType::GroupFooter, 10);
        footer.groupField = QStringLiteral("CONTA");
        ReportElement groupSum = textElement(ElementType::Sum, QStringLiteral("somaConta"), 0, QStringLiteral("VALOR"));
        groupSum.displayFormat = QStringLiteral("#,0.00;-#,0.00");
        footer.elements.push_back(groupSum);
        // The summary reuses the group sum's field and format, and there it sums every row of the
        // report.
        ReportElement total = groupSum;
        total.name = QStringLiteral("total");
        report.addBand(BandType::Summary, 10).elements.push_back(total);
        ReportElement pageNo = textElement(ElementType::SystemVariable, QStringLiteral("pagina"), 0);
        // PageNoDesc prints as Página n de m.
        pageNo.variable = QStringLiteral("PageNoDesc");
        report.addBand(BandType::PageFooter, 10).elements.push_back(pageNo);
    }

    // A fixed time keeps any date or time variable the same from run to run.
    ReportDocument render() { return ReportRenderer(report, data, QDateTime(QDate(2024, 3, 15), QTime(10, 30))).render(); }

    // Texts of the named elements in page order.
    static QStringList texts(const ReportDocument &document, const QString &name)
    {
        QStringList out;
        for (const auto &page : document.pages)
            for (const auto &item : page.items)
                if (item.name == name)
                    out << item.text;
        return out;
    }

    ReportTemplate report;
    ReportData data;
};

TEST_F(GroupedReport, SumsEachGroupAndTheWholeReport)
{
    // Traced: 111 sums 100,50 + 200,25 = 300,75, 222 gives 1,99, 333 gives -5,00 + 10,00 = 5,00,
    // and the total is 307,74.
    data.set(QStringLiteral("Pagamentos"),
             {payment("111", 10050), payment("111", 20025), payment("222", 199), payment("333", -500),
              payment("333", 1000)});
    const ReportDocument document = render();
    EXPECT_EQ(texts(document, QStringLiteral("conta")), (QStringList{"111", "222", "333"}));
    EXPECT_EQ(texts(document, QStringLiteral("somaConta")), (QStringList{"300,75", "1,99", "5,00"}));
    EXPECT_EQ(texts(document, QStringLiteral("total")), QStringList{"307,74"});
    EXPECT_EQ(texts(document, QStringLiteral("titulo")).size(), 1);
}

TEST_F(GroupedReport, BreaksPagesWithHeaderAndFooterOnEach)
{
    data.set(QStringLiteral("Pagamentos"), {payment("111", 100), payment("111", 200), payment("222", 300)});
    const ReportDocument document = render();
    // Title, header 111, two details, footer 111, header 222, detail, footer 222, summary:
    // nine bands of 10 mm, four to a page.
    ASSERT_EQ(document.pages.size(), 3);
    EXPECT_EQ(texts(document, QStringLiteral("cabecalho")).size(), 3);
    EXPECT_EQ(texts(document, QStringLiteral("pagina")),
              (QStringList{"Página 1 de 3", "Página 2 de 3", "Página 3 de 3"}));
    for (const auto &page : document.pages) {
        // The page header sits at the top margin and the page footer at 55 mm on every page, and
        // no item starts below the footer.
        EXPECT_DOUBLE_EQ(page.find(QStringLiteral("cabecalho"))->rect.top(), 5);
        EXPECT_DOUBLE_EQ(page.find(QStringLiteral("pagina"))->rect.top(), 55);
        for (const auto &item : page.items)
            EXPECT_LE(item.rect.top(), 55) << item.name.toStdString();
    }
    // On the first page the detail follows the page header (5 to 15 mm), the title (15 to 25) and
    // the group header (25 to 35), at the left margin.
    EXPECT_DOUBLE_EQ(document.pages[0].find(QStringLiteral("valor"))->rect.top(), 35);
    EXPECT_DOUBLE_EQ(document.pages[0].find(QStringLiteral("valor"))->rect.left(), 5);
}

TEST_F(GroupedReport, PageLimitStopsTheRun)
{
    QList<QVariantMap> rows;
    // Each row has its own account, so each makes a group of three bands, far more than two pages
    // hold.
    for (int i = 0; i < 20; ++i)
        rows << payment(QString::number(i), 100);
    data.set(QStringLiteral("Pagamentos"), rows);
    report.pageLimit = 2;
    const ReportDocument document = render();
    EXPECT_EQ(document.pages.size(), 2);
    // The run stops before the summary, so no total prints.
    EXPECT_TRUE(texts(document, QStringLiteral("total")).isEmpty());
}

TEST_F(GroupedReport, WithoutRowsPrintsTitleAndSummaryOnly)
{
    const ReportDocument document = render();
    ASSERT_EQ(document.pages.size(), 1);
    // The summary still prints its sum of nothing, 0,00, while no detail prints.
    EXPECT_EQ(texts(document, QStringLiteral("total")), QStringList{"0,00"});
    EXPECT_TRUE(texts(document, QStringLiteral("valor")).isEmpty());
}

TEST_F(GroupedReport, HiddenElementsStayInTheDesignButDoNotPrint)
{
    // Returns the Title band's first element by reference, for both the live template and the one
    // read back; the fixture's template has a Title band.
    auto titleLabel = [](ReportTemplate &t) -> ReportElement & {
        return std::find_if(t.bands.begin(), t.bands.end(), [](const ReportBand &b) { return b.type == BandType::Title; })
            ->elements[0];
    };
    titleLabel(report).visible = false;
    // The flag survives a JSON round trip, so a hidden element stays in the saved design.
    ReportTemplate reread = ReportTemplate::fromJson(report.toJson());
    EXPECT_FALSE(titleLabel(reread).visible);
    data.set(QStringLiteral("Pagamentos"), {payment("111", 100)});
    const ReportDocument document = render();
    EXPECT_TRUE(texts(document, QStringLiteral("titulo")).isEmpty());
    // Hiding the title still leaves the page header on every page.
    EXPECT_EQ(texts(document, QStringLiteral("cabecalho")).size(), document.pages.size());
}

TEST(ReportRenderer, AutoSizedTextKeepsItsStartingEdge)
{
    // The expected boxes below derive from this width: ten digits take 25.4 mm.
    const double charWidth = ReportFonts::textWidth({QStringLiteral("Courier New"), 12}, QStringLiteral("X"));
    EXPECT_NEAR(charWidth, 2.54, 0.01); // Courier New: 0.6 em

    ReportTemplate report;
    // The 2 mm left margin moves the element's left from 10 to 12.
    report.page.margins.left = 2;
    ReportBand &title = report.addBand(BandType::Title, 180);
    // Traced for 25.4 mm of text: left-aligned keeps the left at 12, and right-aligned keeps the
    // right at 112 and starts at 86.6. Turned 90 degrees, left alignment keeps the bottom at 120
    // and starts at 94.6, while right alignment keeps the top at 20.
    const struct {
        int rotation;
        ElementAlignment alignment;
        QRectF expected;
    } cases[] = {
        {0, ElementAlignment::Left, QRectF(12, 20, 10 * charWidth, 5)},
        {0, ElementAlignment::Right, QRectF(12 + 100 - 10 * charWidth, 20, 10 * charWidth, 5)},
        {90, ElementAlignment::Left, QRectF(12, 20 + 100 - 10 * charWidth, 5, 10 * charWidth)},
        {90, ElementAlignment::Right, QRectF(12, 20, 5, 10 * charWidth)},
    };
    for (const auto &c : cases) {
        // title is a reference into the template that stays valid because no band is added after
        // it. Clearing leaves only this case's element.
        title.elements.clear();
        ReportElement e;
        e.name = QStringLiteral("e");
        e.text = QStringLiteral("0123456789");
        e.font.pointSize = 12;
        e.left = 10;
        e.top = 20;
        e.rotation = c.rotation;
        e.width = c.rotation ? 5 : 100;
        e.height = c.rotation ? 100 : 5;
        e.alignment = c.alignment;
        e.autoSize = true;
        title.elements.push_back(e);
        const QRectF rect = ReportRenderer(report, {}, {}).render().pages[0].find(QStringLiteral("e"))->rect;
        EXPECT_NEAR(rect.left(), c.expected.left(), 1e-6) << c.rotation;
        EXPECT_NEAR(rect.top(), c.expected.top(), 1e-6) << c.rotation;
        EXPECT_NEAR(rect.width(), c.expected.width(), 1e-6) << c.rotation;
        EXPECT_NEAR(rect.height(), c.expected.height(), 1e-6) << c.rotation;
    }
}

// A 20-letter text (50.8 mm at 12 points, 33.9 mm at the smallest legible 8 points) in a box
// of its line, with another text on the same line at `neighbour` mm (nothing when negative),
// on a page 100 mm wide.
TEST(ReportRenderer, TextThatMustStayWholeTakesTheFreeRoomThenASmallerFontThenIsCut)
{
    // A neighbour's extent is its text, 2.54 mm for X, and the room ends 1 mm before it: a
    // neighbour at 47 ends the room at 46, and a 10–60 box over one at 40 ends at 39. The
    // right-aligned text with its neighbour at 40 starts at 40 + 2.54 + 1 = 43.54. From 70 the
    // page edge leaves 30 mm: at 8 points the 33.9 mm text starts at 66.13 when the room before is
    // free, and otherwise 17 letters of 1.69 mm are kept.
    const struct {
        const char *what;
        bool fit;
        ElementAlignment alignment;
        double left, width;
        const char *text;
        double neighbour;
        double expectedLeft, expectedRight;
        bool smaller;
        const char *printed; // what prints when the text is cut
    } cases[] = {
        {"not marked: cut at its box", false, ElementAlignment::Left, 10, 20, "ABCDEFGHIJKLMNOPQRST", 80, 10, 30, false, nullptr},
        {"room up to the next text", true, ElementAlignment::Left, 10, 20, "ABCDEFGHIJKLMNOPQRST", 80, 10, 60.8, false, nullptr},
        {"too little room: smaller", true, ElementAlignment::Left, 10, 20, "ABCDEFGHIJKLMNOPQRST", 47, 10, 46, true, nullptr},
        {"no room before either: cut in its place", true, ElementAlignment::Left, 70, 20, "ABCDEFGHIJKLMNOPQRST", 65, 70, 100, true, "ABCDEFGHIJKLMNOPQ"},
        {"right-aligned grows back", true, ElementAlignment::Right, 60, 20, "ABCDEFGHIJKLMNOPQRST", 5, 29.2, 80, false, nullptr},
        {"right-aligned, smaller", true, ElementAlignment::Right, 60, 20, "ABCDEFGHIJKLMNOPQRST", 40, 43.54, 80, true, nullptr},
        {"box over the next text is cut back", true, ElementAlignment::Left, 10, 50, "ABC", 40, 10, 39, false, nullptr},
        {"right-aligned box over the next text ends before it", true, ElementAlignment::Right, 10, 50, "ABC", 40, 10, 39, false, nullptr},
        {"too little after: starts earlier at 8 points", true, ElementAlignment::Left, 70, 20, "ABCDEFGHIJKLMNOPQRST", 5, 66.13, 100, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReportTemplate report;
        report.page.width = 100;
        report.page.height = 20;
        report.page.margins = {};
        // Both texts get top 2 so they share a line.
        ReportElement target = textElement(ElementType::Label, QStringLiteral("alvo"), 2);
        target.text = QString::fromLatin1(c.text);
        target.left = c.left;
        target.width = c.width;
        target.font.pointSize = 12;
        target.alignment = c.alignment;
        target.fitText = c.fit;
        ReportBand &band = report.addBand(BandType::Title, 10);
        band.elements.push_back(target);
        if (c.neighbour >= 0) {
            ReportElement other = textElement(ElementType::Label, QStringLiteral("vizinho"), 2);
            other.text = QStringLiteral("X");
            other.left = c.neighbour;
            other.width = 5;
            other.font.pointSize = 12;
            band.elements.push_back(other);
        }
        const ReportDocument document = ReportRenderer(report, {}, {}).render();
        const RenderedItem *item = document.pages.at(0).find(QStringLiteral("alvo"));
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->rect.left(), c.expectedLeft, 0.05);
        EXPECT_NEAR(item->rect.right(), c.expectedRight, 0.05);
        // Smaller means any size under the designed 12 points, not only 8.
        EXPECT_EQ(item->font.pointSize < 12, c.smaller);
        EXPECT_GE(item->font.pointSize, TextFitting::smallestLegiblePointSize);
        EXPECT_EQ(item->cut, c.printed != nullptr);
        EXPECT_EQ(item->text, QString::fromLatin1(c.printed ? c.printed : c.text));
        if (c.fit) {
            // Whatever is kept, at its final font, fits in the final box.
            EXPECT_LE(ReportFonts::textWidth(item->font, item->text), item->rect.width() + 0.01);
        }
    }
}

// A text its design already sets below the smallest legible size keeps that size: it is
// cut, never shrunk further.
TEST(ReportRenderer, TextSetSmallerThanTheSmallestLegibleSizeIsNotShrunkFurther)
{
    ReportTemplate report;
    report.page.width = 30;
    report.page.height = 20;
    report.page.margins = {};
    ReportElement e = textElement(ElementType::Label, QStringLiteral("alvo"), 2);
    e.text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    e.left = 0;
    e.width = 30;
    // 26 letters of 1.27 mm need 33.02 mm in a 30 mm box. As 6 points is already under the
    // smallest legible size, fitText cuts to 23 letters (29.21 mm) instead of shrinking.
    e.font.pointSize = 6;
    e.fitText = true;
    report.addBand(BandType::Title, 10).elements.push_back(e);
    const ReportDocument document = ReportRenderer(report, {}, {}).render();
    const RenderedItem *item = document.pages.at(0).find(QStringLiteral("alvo"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->font.pointSize, 6);
    EXPECT_TRUE(item->cut);
    EXPECT_EQ(item->text, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW")); // 23 letters of 1.27 mm
}

} // namespace
} // namespace kivo
