/*
 * Builds the printable list of banks and fills it with data. design() lays out a letter page whose
 * header shows the entity's name, address, tax number, fiscal year, logo and page number, with one
 * detail row per bank. data() supplies the rows that design() names: the banks, read in code
 * order, then the entity and, only when the entity asks for it, the logo. The pipeline names and
 * field keys must match in both methods, or the elements print blank.
 */
#include "BankListReport.h"

#include "module/TDM.h"

namespace kivo {

namespace {

// Millimetres on every side. The printable width is the letter width of 215.9 less both margins,
// which gives 195.9.
constexpr double Margin = 10;
constexpr double Width = 215.9 - 2 * Margin;

// Text elements in Arial. Their height follows the point size at 0.45 mm per point, so 9 pt gives
// 4.05 mm and 12 pt gives 5.4 mm.
ReportElement text(ElementType type, const QString &name, double left, double top, double width,
                   double size = 9, bool bold = false)
{
    ReportElement e;
    e.type = type;
    e.name = name;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = size * 0.45;
    e.font.family = QStringLiteral("Arial");
    e.font.pointSize = size;
    e.font.bold = bold;
    return e;
}

// The label carries no name, only its caption.
ReportElement label(const QString &caption, double left, double top, double width, double size = 9,
                    bool bold = false)
{
    ReportElement e = text(ElementType::Label, QString(), left, top, width, size, bold);
    e.text = caption;
    return e;
}

// The field's key and the element's name are the same string.
ReportElement field(const QString &pipeline, const QString &name, double left, double top, double width,
                    double size = 9, bool bold = false)
{
    ReportElement e = text(ElementType::DataField, name, left, top, width, size, bold);
    e.pipeline = pipeline;
    e.field = name;
    return e;
}

// A horizontal line as wide as the printable area. It is drawn at the top edge of an element 1 mm
// high.
ReportElement rule(double top)
{
    ReportElement e;
    e.type = ElementType::Line;
    e.top = top;
    e.width = Width;
    e.height = 1;
    e.linePosition = LinePosition::Top;
    return e;
}

} // namespace

ReportTemplate BankListReport::design()
{
    ReportTemplate design;
    design.name = QStringLiteral("Bancos Cadastrados");
    design.page.paperName = QStringLiteral("Letter");
    design.page.width = 215.9;
    design.page.height = 279.4;
    design.page.margins = {Margin, Margin, Margin, Margin};
    design.mainPipeline = banksPipeline;

    const QString cliente = QStringLiteral("Cliente");
    // The header is 38 mm tall. Its rules at 0, 27 and 36 frame the entity block and the column
    // captions.
    ReportBand &header = design.addBand(BandType::PageHeader, 38);
    header.elements.push_back(rule(0));
    ReportElement logo;
    logo.type = ElementType::Image;
    logo.name = QStringLiteral("imgLogo");
    logo.pipeline = QStringLiteral("Logotipo");
    logo.field = QStringLiteral("LOGO");
    logo.left = 0;
    logo.top = 2;
    logo.width = 20;
    logo.height = 22;
    logo.stretch = false;
    header.elements.push_back(logo);
    // The title spans the middle, 147.9 mm wide, starting 24 mm in. This leaves room for the 20 mm
    // logo on the left and the 24 mm page number on the right.
    ReportElement title = label(QStringLiteral("BANCOS CADASTRADOS"), 24, 2, Width - 48, 12, true);
    title.alignment = ElementAlignment::Center;
    header.elements.push_back(title);
    header.elements.push_back(field(cliente, QStringLiteral("CLNT1"), 24, 9, Width - 48, 10, true));
    header.elements.push_back(field(cliente, QStringLiteral("ENDERE"), 24, 14, Width - 48));
    header.elements.push_back(field(cliente, QStringLiteral("CGC"), 24, 19, 60));
    header.elements.push_back(label(QStringLiteral("Exercício:"), 90, 19, 18));
    header.elements.push_back(field(cliente, QStringLiteral("MEXER"), 108, 19, 20));
    // The number sits right-aligned in the last 24 mm, from 171.9 mm to the edge.
    ReportElement page = text(ElementType::SystemVariable, QStringLiteral("pagina"), Width - 24, 2, 24);
    page.variable = QStringLiteral("PageNo");
    page.displayFormat = QStringLiteral("pag 00");
    page.alignment = ElementAlignment::Right;
    header.elements.push_back(page);
    header.elements.push_back(rule(27));
    // The caption lefts of 0, 16 and 130 match the detail fields below, so the headings sit over
    // their columns.
    header.elements.push_back(label(QStringLiteral("COD"), 0, 30, 14, 9, true));
    header.elements.push_back(label(QStringLiteral("NOME"), 16, 30, 110, 9, true));
    header.elements.push_back(label(QStringLiteral("SIGLA"), 130, 30, 60, 9, true));
    header.elements.push_back(rule(36));

    ReportBand &detail = design.addBand(BandType::Detail, 5);
    // The detail fields name no pipeline. The design's main pipeline is banksPipeline, whose rows
    // carry exactly these three keys.
    detail.elements.push_back(field(QString(), QStringLiteral("BANCO"), 0, 0.5, 14));
    detail.elements.push_back(field(QString(), QStringLiteral("NOME"), 16, 0.5, 110));
    detail.elements.push_back(field(QString(), QStringLiteral("SIGLA"), 130, 0.5, 60));
    return design;
}

ReportData BankListReport::data(TDM &dm)
{
    ReportData data;
    QList<QVariantMap> banks;
    // Each row is read by position in the SELECT order: code, name, short name. The keys are the
    // detail fields' names.
    for (const QVariantList &row : dm.queryRows(QStringLiteral("SELECT BANCO, NOME, SIGLA FROM BANCOS ORDER BY BANCO")))
        banks.append({{QStringLiteral("BANCO"), row[0]}, {QStringLiteral("NOME"), row[1]},
                      {QStringLiteral("SIGLA"), row[2]}});
    data.set(banksPipeline, banks);
    data.set(QStringLiteral("Cliente"), dm.reportPipeline(QStringLiteral("Cliente")));
    // The logo as it is now, shown only when the entity asks for it.
    dm.qrLogo.close();
    QList<QVariantMap> logo = dm.reportPipeline(QStringLiteral("Logotipo"));
    // Without MOSTRA equal to "S", or with no logo row at all, no Logotipo pipeline is set.
    if (!logo.isEmpty() && logo.first().value(QStringLiteral("MOSTRA")).toString() == QLatin1String("S"))
        data.set(QStringLiteral("Logotipo"), logo);
    return data;
}

} // namespace kivo
