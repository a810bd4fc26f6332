/*
 * Checks that a report template saved to JSON reads back unchanged, that reading refuses foreign
 * or malformed JSON and unreadable files with a ReportTemplateError whose message says why, and
 * that the built-in designs have their expected pages, bands and elements. One helper builds a
 * template that touches every page setting and several element kinds, so that a single round trip
 * covers them all.
 */
#include "report/BuiltInReports.h"
#include "report/ReportTemplate.h"
#include "report/ReportTemplateError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo {
namespace {

// Builds three bands (group header, detail, summary) and seven elements of differing kinds, with
// accented and quoted text, so the round trip also carries non-ASCII characters and quotes.
ReportTemplate everyKindOfElement()
{
    ReportTemplate t;
    t.name = QStringLiteral("Lista");
    t.page.paperName = QStringLiteral("Personalizado");
    t.page.bin = QStringLiteral("Alimentação por tracion");
    t.page.width = 176;
    t.page.height = 77;
    t.page.margins = {1, 2, 3, 4};
    t.mainPipeline = QStringLiteral("Cheque");
    t.pageLimit = 1;
    t.zoomPercent = 75;
    // A group header must name its group field; reading one without it is refused, as a refusal
    // case below checks.
    ReportBand &group = t.addBand(BandType::GroupHeader, 8);
    group.groupField = QStringLiteral("CONTA");
    group.newPageOnGroup = true;
    ReportBand &detail = t.addBand(BandType::Detail, 12.5);
    ReportElement label;
    label.name = QStringLiteral("lbl");
    label.text = QStringLiteral("Ação \"º\"");
    label.font = {QStringLiteral("Courier New"), 9, true, true, true};
    label.rotation = 90;
    label.transparent = false;
    label.autoSize = true;
    label.alignment = ElementAlignment::Right;
    label.fitText = true;
    detail.elements.push_back(label);
    ReportElement field;
    field.type = ElementType::DataField;
    field.pipeline = QStringLiteral("Cliente");
    field.field = QStringLiteral("CLNT1");
    field.displayFormat = QStringLiteral("#,0.00;-#,0.00");
    detail.elements.push_back(field);
    ReportElement line;
    line.type = ElementType::Line;
    line.lineWidth = 2;
    line.linePosition = LinePosition::Bottom;
    detail.elements.push_back(line);
    ReportElement image;
    image.type = ElementType::Image;
    // The explicit length keeps all ten bytes, which the round-trip test compares byte for byte.
    image.image = QByteArray("\x89PNG bytes", 10);
    image.stretch = false;
    detail.elements.push_back(image);
    ReportElement variable;
    variable.type = ElementType::SystemVariable;
    variable.variable = QStringLiteral("PageNoDesc");
    detail.elements.push_back(variable);
    ReportElement memo;
    memo.type = ElementType::Memo;
    memo.field = QStringLiteral("HISTORICO");
    memo.wordWrap = true;
    detail.elements.push_back(memo);
    ReportElement sum;
    sum.type = ElementType::Sum;
    sum.field = QStringLiteral("VALOR");
    // The summary band becomes bands[2], after the group header at 0 and the detail band at 1.
    t.addBand(BandType::Summary, 5).elements.push_back(sum);
    return t;
}

TEST(ReportTemplate, SavedTemplateReadsBackUnchanged)
{
    const ReportTemplate original = everyKindOfElement();
    const QByteArray saved = original.toJson();
    ASSERT_TRUE(ReportTemplate::isTemplate(saved));
    const ReportTemplate read = ReportTemplate::fromJson(saved);
    // Comparing the second save with the first checks that reading loses or changes nothing that
    // saving writes, without testing each field one by one.
    EXPECT_EQ(read.toJson(), saved);
    EXPECT_EQ(read.page.bin, QStringLiteral("Alimentação por tracion"));
    EXPECT_EQ(read.element(QStringLiteral("lbl"))->text, QStringLiteral("Ação \"º\""));
    // bands[1] is the detail band, and elements[3] is its image, after the label, data field and
    // line.
    EXPECT_EQ(read.bands[1].elements[3].image, QByteArray("\x89PNG bytes", 10));
}

TEST(ReportTemplate, RefusesWhatIsNotATemplateOfOurs)
{
    // Each case pairs an input with a piece of the expected message; matching by contains lets the
    // full message carry more, such as the quoted element type.
    const struct {
        const char *json;
        const char *message;
    } cases[] = {
        {"not json at all", "não é um modelo de relatório"},
        {"[1, 2]", "não é um modelo de relatório"},
        {R"({"format": "other", "bands": []})", "não é um modelo de relatório"},
        {R"({"format": "kivo-report", "version": 99})", "versão mais nova"},
        {R"({"format": "kivo-report", "version": 1, "bands": [{"type": "detail", "elements": [{"type": "chart"}]}]})",
         "Tipo de elemento desconhecido no relatório: \"chart\""},
        {R"({"format": "kivo-report", "version": 1, "bands": [{"type": "sideways"}]})", "Tipo de faixa desconhecido"},
        {R"({"format": "kivo-report", "version": 1, "bands": [{"type": "groupHeader"}]})", "sem o campo do grupo"},
        {R"({"format": "kivo-report", "version": 1, "bands": [{"type": "detail", "elements": [{"type": "label", "rotation": 45}]}]})",
         "só 0 e 90 graus"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ReportTemplate::fromJson(QByteArray(c.json));
            // Reached only if fromJson returned instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const ReportTemplateError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
    }
}

TEST(ReportTemplate, UnreadableFileIsRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("CHEQUE.RTM"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes that are not a JSON template; the second path is never created, so both a present but
    // unreadable file and a missing one are tried.
    file.write("TPF0\x0bTppReport\x07ppReport");
    file.close();
    for (const QString &path : {garbage, dir.filePath(QStringLiteral("FALTA.RTM"))}) {
        try {
            ReportTemplate::fromFile(path);
            ADD_FAILURE() << "accepted " << path.toStdString();
        } catch (const ReportTemplateError &error) {
            // Only the file's name is required in the message, not its temporary full path.
            EXPECT_TRUE(error.message().contains(QFileInfo(path).fileName())) << error.message().toStdString();
        }
    }
}

TEST(BuiltInReports, DesignsOfTheFourReports)
{
    // A page taller than wide, 76 by 176, whose ten title-band elements are all turned 90 degrees.
    const ReportTemplate avulso = BuiltInReports::design(QStringLiteral("RelatorioAvulso"));
    EXPECT_EQ(avulso.page.width, 76);
    EXPECT_EQ(avulso.page.height, 176);
    EXPECT_EQ(avulso.pageLimit, 1);
    ASSERT_EQ(avulso.bands.size(), 1u);
    EXPECT_EQ(avulso.bands[0].type, BandType::Title);
    EXPECT_EQ(avulso.bands[0].elements.size(), 10u);
    for (const auto &e : avulso.bands[0].elements)
        EXPECT_EQ(e.rotation, 90) << e.name.toStdString();

    const ReportTemplate relPrint = BuiltInReports::design(QStringLiteral("rel_print"));
    EXPECT_EQ(relPrint.page.size(), QSizeF(176, 77));
    EXPECT_DOUBLE_EQ(relPrint.band(BandType::Detail)->height, 45.773);

    // Both copy reports are expected to share the A4 page, the left margin and the memo element
    // checked here.
    for (const char *name : {"RelCopia", "RelHist"}) {
        const ReportTemplate copy = BuiltInReports::design(QString::fromLatin1(name));
        EXPECT_EQ(copy.page.paperName, QStringLiteral("A4"));
        EXPECT_DOUBLE_EQ(copy.page.margins.left, 6.35);
        EXPECT_EQ(copy.element(QStringLiteral("dbHistorico"))->type, ElementType::Memo);
    }
    // Any name other than the four designs is refused with the template error type.
    EXPECT_THROW(BuiltInReports::design(QStringLiteral("Outro")), ReportTemplateError);
}

} // namespace
} // namespace kivo
