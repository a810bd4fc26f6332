/*
 * Tests the designer's sample data and its preview. DesignSampleData::load fills pipelines from
 * the last cheque file in the program folder and the copy file in the data folder. The report's
 * own rows take priority, and damaged files are added to a list of problems. DesignPreview::render
 * draws a template with that data at the band positions that DesignLayout computes.
 */
#include "DesignerFixture.h"

#include "report/BuiltInReports.h"
#include "report/ChequeDataFiles.h"
#include "report/designer/DesignLayout.h"
#include "report/designer/DesignPreview.h"
#include "report/designer/DesignSampleData.h"

#include <QFile>

namespace kivo::test {
namespace {

// Separate temporary folders stand for the program folder and the data folder.
class SampleData : public ::testing::Test {
protected:
    QTemporaryDir m_program;
    QTemporaryDir m_data;
};

TEST_F(SampleData, TheLastChequeAndCopyFilesFillThePipelinesTheReportLacks)
{
    // The Cheque pipeline only comes from the file, while Copia is given both by the report, with
    // 001, and by the file, with 237.
    ChequeDataFiles::writeChequeFile(m_program.path(), {QVariantMap{{"pVALOR", "(1.234,56)"}}});
    ChequeDataFiles::writeCopyFile(m_data.path(), QVariantMap{{"BANCO", "237"}});
    ReportData own;
    own.set(BuiltInReports::copyPipeline, {QVariantMap{{"BANCO", "001"}}});
    QStringList problems;

    const ReportData data = DesignSampleData::load(own, m_program.path(), m_data.path(), problems);
    EXPECT_TRUE(problems.isEmpty());
    ASSERT_NE(data.pipeline("Cheque"), nullptr);
    EXPECT_EQ(data.pipeline("Cheque")->rows.value(0).value("pVALOR").toString(), "(1.234,56)");
    EXPECT_EQ(data.pipeline("Copia")->rows.value(0).value("BANCO").toString(), "001"); // the report's own rows win

    // With no rows of the report's own, the copy file's value 237 is used.
    const ReportData fromFiles = DesignSampleData::load({}, m_program.path(), m_data.path(), problems);
    EXPECT_EQ(fromFiles.pipeline("Copia")->rows.value(0).value("BANCO").toString(), "237");
}

TEST_F(SampleData, MissingFilesAreLeftOutAndADamagedOneIsReported)
{
    QStringList problems;
    // With neither file present, no pipelines are loaded, and this is not a problem.
    EXPECT_TRUE(DesignSampleData::load({}, m_program.path(), m_data.path(), problems).names().isEmpty());
    EXPECT_TRUE(problems.isEmpty());

    QFile damaged(QDir(m_program.path()).filePath(ChequeDataFiles::chequeFileName));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A truncated tag makes the cheque file unreadable. The pipeline is then left out and one
    // problem is recorded.
    damaged.write("<DADOS quebrado");
    damaged.close();
    EXPECT_EQ(DesignSampleData::load({}, m_program.path(), m_data.path(), problems).pipeline("Cheque"), nullptr);
    EXPECT_EQ(problems.size(), 1);
}

TEST_F(SampleData, ThePreviewShowsElementsAsTheyPrintWhereTheirBandStands)
{
    ReportTemplate design = DesignerFixture::sampleDesign();
    // Element 1 of band 1 is dbBanco. It is turned to 90 degrees and made opaque, and a copy of it
    // is bound to CONTA, which the sample data has no value for.
    ReportElement &field = design.bands[1].elements[1];
    field.rotation = 90;
    field.transparent = false;
    ReportElement unfilled = field;
    unfilled.name = QStringLiteral("dbConta");
    unfilled.field = QStringLiteral("CONTA");
    design.bands[1].elements.push_back(unfilled);

    const RenderedPage page =
        DesignPreview::render(design, DesignLayout(design), DesignerFixture::sampleData(), QDateTime());
    const RenderedItem *value = page.find("dbBanco");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "001");
    EXPECT_EQ(value->rotation, 90);
    EXPECT_TRUE(value->opaque);
    EXPECT_EQ(value->rect, QRectF(46, 23, 20, 5)); // margin 6 + 40; margin 6 + title 12 + 5
    ASSERT_NE(page.find("dbConta"), nullptr);
    EXPECT_EQ(page.find("dbConta")->text, "[CONTA]"); // no sample value: its field's name
    EXPECT_EQ(page.find("lblBanco")->text, "Banco:");
}

// Rendered with empty data, each built-in design must still produce one item for every element in
// all its bands.
TEST_F(SampleData, TheBuiltInDesignsShowEveryElement)
{
    for (const char *name : {"RelatorioAvulso", "rel_print", "RelCopia", "RelHist"}) {
        SCOPED_TRACE(name);
        const ReportTemplate design = BuiltInReports::design(name);
        const RenderedPage page = DesignPreview::render(design, DesignLayout(design), ReportData(), QDateTime());
        int elements = 0;
        for (const auto &band : design.bands)
            elements += int(band.elements.size());
        EXPECT_EQ(page.items.size(), elements);
    }
}

} // namespace
} // namespace kivo::test
