#include "ChequeListReports.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "firebird/Numeric.h"
#include "report/BuiltInReports.h"

#include <algorithm>

// Resources of a static library are registered by hand.
static void registerListResources()
{
    Q_INIT_RESOURCE(reports);
}

namespace kivo {

namespace {
constexpr double copyShift = 6.085;
constexpr double copyBandHeight = 69.586;
const QString accountField = QStringLiteral("CONTA");
} // namespace

ReportTemplate ChequeListReports::listDesign()
{
    static const bool registered = (registerListResources(), true);
    Q_UNUSED(registered);
    return BuiltInReports::design(QStringLiteral("RelLista"));
}

ReportTemplate ChequeListReports::copyDesign()
{
    ReportTemplate design = BuiltInReports::design(QStringLiteral("RelCopia"));
    design.mainPipeline = pipeline;
    ReportBand *detail = design.band(BandType::Detail);
    detail->height = copyBandHeight;
    for (ReportElement &element : detail->elements)
        element.top += copyShift;
    ReportElement line;
    line.type = ElementType::Line;
    line.name = QStringLiteral("linCopia");
    line.left = copyShift;
    line.top = copyBandHeight - 1;
    line.width = 184.944;
    line.height = 0.5;
    detail->elements.push_back(line);
    return design;
}

void ChequeListReports::prepareList(ReportTemplate &design, const QString &entity, const QString &filterLine,
                                    bool byAccount)
{
    if (ReportElement *label = design.element(QStringLiteral("lblEntidade")))
        label->text = entity;
    if (ReportElement *label = design.element(QStringLiteral("lblFiltro")))
        label->text = filterLine;
    if (!byAccount)
        std::erase_if(design.bands, [](const ReportBand &band) {
            return (band.type == BandType::GroupHeader || band.type == BandType::GroupFooter) &&
                   band.groupField.compare(accountField, Qt::CaseInsensitive) == 0;
        });
}

QString ChequeListReports::filterLine(const ChequeSearchFilter &filter)
{
    QString line = QStringLiteral("Periodo de ") + filter.recordedFrom + QStringLiteral(" até ") + filter.recordedTo +
                   QLatin1Char(' ');
    if (filter.text.trimmed().isEmpty())
        return line;
    switch (filter.kind) {
    case ChequeSearchFilter::Kind::Conta: return line + QStringLiteral("  CONTA: ") + filter.text;
    case ChequeSearchFilter::Kind::Banco: return line + QStringLiteral("  BANCO: ") + filter.text;
    case ChequeSearchFilter::Kind::Impressora: return line + QStringLiteral("  IMPRESSORA: ") + filter.text;
    case ChequeSearchFilter::Kind::Cheque:
    case ChequeSearchFilter::Kind::None: break;
    }
    return line;
}

QList<QVariantMap> ChequeListReports::rows(const CachedTable &list)
{
    QList<QVariantMap> out;
    if (!list.isOpen())
        return out;
    const auto &columns = list.columns();
    const int valor = list.columnIndex(QStringLiteral("VALOR"));
    out.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        QVariantMap map;
        for (int column = 0; column < int(columns.size()); ++column)
            map.insert(columns[std::size_t(column)].name, list.value(row, column));
        if (valor >= 0 && !list.value(row, valor).isNull())
            map.insert(QStringLiteral("VALOR"),
                       QVariant::fromValue(Numeric{ChequeListModel::cents(list.value(row, valor)), -2}));
        out.append(std::move(map));
    }
    return out;
}

} // namespace kivo
