/*
 * Checks how the report module loads, stamps and imports report templates kept in a database
 * table, using StoreFixture's module, report, prompt and helpers for storing templates, listing
 * them and reading a design's mark. The form ImpCheque is tested against the built-in design
 * RelCopia. A template flagged "S" is the default that replaces the built-in design on loading,
 * and one flagged "N" is kept but not used. Importing reads a template file from the RTM and D
 * folders, adds it to the table and renames the file so it is not imported again. The stored time
 * test pins the day-count format of the table's time column.
 */
#include "StoreFixture.h"
#include "report/ReportTemplateError.h"

#include <QFile>

namespace kivo::test {
namespace {

using TemplateStore = StoreFixture;

TEST_F(TemplateStore, PairWithoutDefaultKeepsTheBuiltInDesign)
{
    // The third argument is the default flag: "N" leaves the template out of loading.
    storeTemplate(QStringLiteral("Outro"), QStringLiteral("NAO PADRAO"), QStringLiteral("N"));
    module->LoadReportTemplate(nullptr, QStringLiteral("ImpCheque"), report);
    // Comparing the JSON shows the design is unchanged, not only its mark.
    EXPECT_EQ(report.design().toJson(), BuiltInReports::design(QStringLiteral("RelCopia")).toJson());
}

TEST_F(TemplateStore, DefaultTemplateReplacesTheDesign)
{
    // A non-default template is stored first, so a wrong pick would show its mark.
    storeTemplate(QStringLiteral("A"), QStringLiteral("PRIMEIRO"), QStringLiteral("N"));
    storeTemplate(QStringLiteral("B"), QStringLiteral("PADRAO"), QStringLiteral("S"));
    module->LoadReportTemplate(nullptr, QStringLiteral("ImpCheque"), report);
    EXPECT_EQ(markOf(report), QStringLiteral("PADRAO"));
}

TEST_F(TemplateStore, FooterStampOnlyWhenTheEntityAsksForIt)
{
    // The report starts with a page footer only 6 high, lower than the stamp needs.
    ReportBand &footer = report.design().addBand(BandType::PageFooter, 6);
    Q_UNUSED(footer);
    // Stands for the screen that owns the reports; the sibling is a second report on it.
    QObject screen;
    Report sibling(QStringLiteral("RelHist"), &screen);
    sibling.design().addBand(BandType::PageFooter, 12);

    // The entity has not asked for the stamp yet, so none may be added.
    module->LoadReportTemplate(&screen, QStringLiteral("ImpCheque"), report);
    EXPECT_EQ(report.design().element(QStringLiteral("KivoCarimboPrograma")), nullptr);

    // Turns the stamp on for the entity.
    execute(QStringLiteral("UPDATE CADCLI SET DATAHORAREL = 'S'"));
    for (int run = 0; run < 2; ++run) // loading again replaces the stamp instead of adding another
        module->LoadReportTemplate(&screen, QStringLiteral("ImpCheque"), report);
    // The sibling was never passed to LoadReportTemplate, but it is stamped too, because it shares
    // the screen given as owner.
    for (const Report *r : {&report, &sibling}) {
        const ReportBand *band = r->design().band(BandType::PageFooter);
        ASSERT_NE(band, nullptr);
        // Exactly two elements after two loads proves the second load replaced the stamp rather
        // than adding one.
        ASSERT_EQ(band->elements.size(), 2u) << r->objectName().toStdString();
        EXPECT_EQ(band->elements[0].text, QStringLiteral("Korvane S/C Ltda. Software - (kivocheque - 8.0.1.1 - 512)"));
        EXPECT_EQ(band->elements[0].font, (ReportFont{QStringLiteral("Roman 20cpi"), 8}));
        EXPECT_DOUBLE_EQ(band->elements[0].top, 3);
        EXPECT_DOUBLE_EQ(band->elements[0].left, 20);
        EXPECT_EQ(band->elements[1].text, QStringLiteral("15/03/2024 10:30"));
        EXPECT_DOUBLE_EQ(band->elements[1].top, 6);
        EXPECT_EQ(band->elements[1].font.pointSize, 7);
    }
    // The 6-high footer is raised to 10 to fit the second stamp line at top 6, while the 12-high
    // footer is left as it is.
    EXPECT_DOUBLE_EQ(report.design().band(BandType::PageFooter)->height, 10);
    EXPECT_DOUBLE_EQ(sibling.design().band(BandType::PageFooter)->height, 12);
}

TEST_F(TemplateStore, ImportFromBothFoldersLastOneBecomesDefault)
{
    storeTemplate(QStringLiteral("Antigo"), QStringLiteral("ANTIGO"), QStringLiteral("S"));
    // The same file name sits in both folders with different marks, so the load below shows which
    // import ended up as the default.
    designSaying(QStringLiteral("DO RTM")).saveToFile(QDir(folder("RTM")).filePath(QStringLiteral("COPIA.RTM")));
    designSaying(QStringLiteral("DO ANO")).saveToFile(QDir(folder("D")).filePath(QStringLiteral("COPIA.RTM")));

    module->ImportReportTemplate(QStringLiteral("ImpCheque"), QStringLiteral("COPIA.RTM"), report);

    // Both files become rows; only the last imported is "S", and the earlier default is cleared to
    // "N".
    EXPECT_EQ(templates(), (QStringList{"Antigo=N", "COPIA.RTM=N", "COPIA.RTM=S"}));
    for (const char *kind : {"RTM", "D"}) {
        // Each imported file is renamed with the _IMPORTADO_ prefix rather than left in place.
        EXPECT_FALSE(QFile::exists(QDir(folder(kind)).filePath(QStringLiteral("COPIA.RTM")))) << kind;
        EXPECT_TRUE(QFile::exists(QDir(folder(kind)).filePath(QStringLiteral("_IMPORTADO_COPIA.RTM")))) << kind;
    }
    module->LoadReportTemplate(nullptr, QStringLiteral("ImpCheque"), report);
    EXPECT_EQ(markOf(report), QStringLiteral("DO ANO"));

    // Imported once: nothing left to import.
    module->ImportReportTemplate(QStringLiteral("ImpCheque"), QStringLiteral("COPIA.RTM"), report);
    // The renamed files are no longer found under the asked name, so no row is added.
    EXPECT_EQ(templates().size(), 3);
}

TEST_F(TemplateStore, ImportRefusesAFileThatIsNotATemplate)
{
    storeTemplate(QStringLiteral("Antigo"), QStringLiteral("ANTIGO"), QStringLiteral("S"));
    const QString path = QDir(folder("RTM")).filePath(QStringLiteral("COPIA.RTM"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes that are not a template the import accepts.
    file.write("TPF0\x0bTppReport");
    file.close();
    EXPECT_THROW(module->ImportReportTemplate(QStringLiteral("ImpCheque"), QStringLiteral("COPIA.RTM"), report),
                 ReportTemplateError);
    // A refused file adds no row, keeps the existing default and leaves the file where it was.
    EXPECT_EQ(templates(), QStringList{"Antigo=S"});
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(TemplateStore, UnreadableDefaultWarnsOnceAndPrintsTheBuiltInDesign)
{
    // A default saved by another program in a shared RB_RELATORIOS.
    execute(QStringLiteral("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, FORMULARIO, COMPONENTE, PADRAO, LAYOUT)"
                           " VALUES (0, 0, 'Antigo', 1, 'IMPCHEQUE', 'RELCOPIA', 'S', ?)"),
            {QByteArray("TPF0\x0bTppReport")});
    // A design loaded earlier must not survive: the unreadable default falls back to the built-in
    // design.
    report.setDesign(designSaying(QStringLiteral("CARREGADO ANTES")));
    for (int print = 0; print < 2; ++print) {
        module->LoadReportTemplate(nullptr, QStringLiteral("ImpCheque"), report);
        EXPECT_EQ(report.design().toJson(), BuiltInReports::design(QStringLiteral("RelCopia")).toJson());
    }
    // Two loads, one warning: the unreadable default is reported only once.
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("Atenção"));
    EXPECT_EQ(prompt.shown()[0].message.icon, PromptIcon::Warning);
    EXPECT_TRUE(prompt.shown()[0].message.text.startsWith(
        QStringLiteral("O modelo padrão \"Antigo\" deste relatório não pôde ser lido: ")));
    EXPECT_TRUE(prompt.shown()[0].message.text.endsWith(
        QStringLiteral("\r\nO relatório será impresso com o layout original.")));
}

TEST_F(TemplateStore, ImportLeavesOneDefaultEvenWhenAnotherStationMarkedOne)
{
    storeTemplate(QStringLiteral("Antigo"), QStringLiteral("ANTIGO"), QStringLiteral("S"));
    // Two rows flagged "S" at the start, so the import must clear both.
    storeTemplate(QStringLiteral("Outro"), QStringLiteral("OUTRO"), QStringLiteral("S")); // left by an older version
    designSaying(QStringLiteral("NOVO")).saveToFile(QDir(folder("RTM")).filePath(QStringLiteral("COPIA.RTM")));
    module->ImportReportTemplate(QStringLiteral("ImpCheque"), QStringLiteral("COPIA.RTM"), report);
    EXPECT_EQ(templates(), (QStringList{"Antigo=N", "COPIA.RTM=S", "Outro=N"}));
}

TEST_F(TemplateStore, StoredTimeIsDaysSinceTheSuitesEpoch)
{
    const QDateTime when(QDate(2024, 3, 15), QTime(10, 30));
    // The stored value is days plus the time of day as a fraction of a day: 10:30 is 10.5 / 24 =
    // 0.4375, and the second line checks that the conversion goes back exactly.
    EXPECT_DOUBLE_EQ(ReportTemplateTable::toStoredTime(when), 45366 + 10.5 / 24);
    EXPECT_EQ(ReportTemplateTable::fromStoredTime(45366 + 10.5 / 24), when);
}

} // namespace
} // namespace kivo::test
