/*
 * Sets up the designer fixture and its sample report. SetUp connects the prompt, clock and a
 * temporary program folder to the context before building the dialog, which is given the context
 * when it is built. The sample has a 12 mm title band and a 40 mm detail band. ref() finds an
 * element by name as band and element indices.
 */
#include "DesignerFixture.h"

#include "report/BuiltInReports.h"

namespace kivo::test {

void DesignerFixture::SetUp()
{
    // Stops the test before an invalid folder path reaches the environment.
    ASSERT_TRUE(m_dir.isValid());
    m_environment.setProgramFolder(m_dir.path());
    m_context.prompt = &m_prompt;
    m_context.clock = &m_clock;
    m_context.environment = &m_environment;
    m_dialog = std::make_unique<ReportDesignerDialog>(sampleDesign(), sampleData(), m_context);
}

ReportTemplate DesignerFixture::sampleDesign()
{
    ReportTemplate t;
    t.name = QStringLiteral("Cópia");
    t.mainPipeline = BuiltInReports::copyPipeline;
    t.page.margins = {6, 6, 6, 6};
    t.addBand(BandType::Title, 12);
    ReportBand &detail = t.addBand(BandType::Detail, 40);
    ReportElement label;
    label.name = QStringLiteral("lblBanco");
    label.text = QStringLiteral("Banco:");
    label.left = 10;
    label.top = 5;
    label.width = 20;
    label.height = 5;
    detail.elements.push_back(label);
    // Copied from the label, so the field shares its top, width and height and differs only in
    // what is set below.
    ReportElement field = label;
    field.type = ElementType::DataField;
    field.name = QStringLiteral("dbBanco");
    field.text.clear();
    field.field = QStringLiteral("BANCO");
    field.left = 40;
    detail.elements.push_back(field);
    return t;
}

ReportData DesignerFixture::sampleData()
{
    ReportData data;
    data.set(BuiltInReports::copyPipeline, {QVariantMap{{"BANCO", "001"}, {"AGENCIA", "1234-5"}}});
    return data;
}

ElementRef DesignerFixture::ref(const QString &name) const
{
    const ReportTemplate &t = m_dialog->model().design();
    for (int b = 0; b < int(t.bands.size()); ++b)
        for (int e = 0; e < int(t.bands[b].elements.size()); ++e)
            if (t.bands[b].elements[e].name == name)
                return {b, e};
    // Not fatal: the test goes on with a default ElementRef.
    ADD_FAILURE() << "no element " << name.toStdString();
    return {};
}

} // namespace kivo::test
