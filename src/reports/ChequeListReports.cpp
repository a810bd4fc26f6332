/*
 * Prepares the two built-in report designs of the printed-cheques list and the rows they print.
 * listDesign loads the list design after registering the library's resources once. copyDesign
 * reshapes the copy design into one block per cheque, and prepareList fills and trims the list
 * design for one run. rows gives each listed row its full register row, read in batches by NUMERO
 * and merged with the list's NOME and DATANOCHEQUE, with VALOR turned into an exact decimal.
 */
#include "ChequeListReports.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "firebird/Numeric.h"
#include "module/TDM.h"
#include "report/BuiltInReports.h"

#include <QHash>
#include <algorithm>

// Resources of a static library are registered by hand.
static void registerListResources()
{
    Q_INIT_RESOURCE(reports);
}

namespace kivo {

namespace {
constexpr double copyShift = 6.085;
constexpr qsizetype registerBatch = 500; // keys in one IN list; the engine takes at most 1 500
constexpr double copyBandHeight = 69.586;
const QString accountField = QStringLiteral("CONTA");
} // namespace

ReportTemplate ChequeListReports::listDesign()
{
    // A function-local static is initialised once, so the resources are registered on the first
    // call only.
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
    // Every element of the detail band moves down by copyShift, leaving a gap above each block;
    // the separating line added below starts at the same offset from the left and sits one unit
    // above the band's bottom edge.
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
    // Without the account grouping, the group header and footer bands grouped on CONTA, in any
    // letter case, are removed and every other band stays.
    if (!byAccount)
        std::erase_if(design.bands, [](const ReportBand &band) {
            return (band.type == BandType::GroupHeader || band.type == BandType::GroupFooter) &&
                   band.groupField.compare(accountField, Qt::CaseInsensitive) == 0;
        });
}

QString ChequeListReports::filterLine(const ChequeSearchFilter &filter)
{
    auto period = [](const QString &from, const QString &to) {
        // Spaces are removed from both ends' texts, as typed in the masked fields.
        return QString(from).remove(QLatin1Char(' ')) + QStringLiteral(" até ") + QString(to).remove(QLatin1Char(' '));
    };
    QStringList parts;
    if (!ChequeSearch::isBlankDate(filter.recordedFrom))
        parts << QStringLiteral("Periodo de ") + period(filter.recordedFrom, filter.recordedTo);
    if (!ChequeSearch::isBlankDate(filter.chequeFrom))
        parts << QStringLiteral("Data no cheque de ") + period(filter.chequeFrom, filter.chequeTo);
    static const char *const textColumns[] = {"CONTA: ", "BANCO: ", "IMPRESSORA: ", "CHEQUE: "};
    // kind indexes textColumns in Kind's order, Conta 0 to Cheque 3; None is -1 and never reaches
    // the array because of the check before it.
    if (filter.kind != ChequeSearchFilter::Kind::None && !filter.text.trimmed().isEmpty())
        parts << QLatin1String(textColumns[static_cast<int>(filter.kind)]) + filter.text.trimmed();
    if (filter.inconsistencies)
        parts << QStringLiteral("Somente inconsistências de favorecidos");
    return parts.isEmpty() ? QStringLiteral("Todos os cheques impressos") : parts.join(QStringLiteral("   "));
}

QList<QVariantMap> ChequeListReports::rows(const CachedTable &list, TDM &dm)
{
    QList<QVariantMap> out;
    if (!list.isOpen())
        return out;
    const int numero = list.columnIndex(QStringLiteral("NUMERO"));
    const QStringList listed{QStringLiteral("NOME"), QStringLiteral("DATANOCHEQUE")};
    QHash<qint64, int> rowOf;
    out.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        QVariantMap map;
        for (const QString &column : listed)
            map.insert(column, list.value(row, list.columnIndex(column)));
        // rowOf maps each NUMERO to its row in out, so register rows can be merged in whatever
        // order the database returns them.
        rowOf.insert(list.value(row, numero).toLongLong(), row);
        out.append(std::move(map));
    }

    // The register rows, a batch of keys at a time.
    const QList<qint64> keys = rowOf.keys();
    CachedTable batch;
    for (qsizetype first = 0; first < keys.size(); first += registerBatch) {
        const QList<qint64> part = keys.mid(first, registerBatch);
        // One placeholder per key: a full batch gives an IN list of 500 question marks and 500
        // parameters, and the last batch holds the remainder.
        QStringList marks(part.size(), QStringLiteral("?"));
        QVariantList params;
        for (qint64 key : part)
            params << key;
        batch.setSql(QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE NUMERO IN (%1)").arg(marks.join(QLatin1Char(','))));
        batch.setParams(params);
        dm.open(batch);
        const auto &columns = batch.columns();
        const int key = batch.columnIndex(QStringLiteral("NUMERO"));
        for (int row = 0; row < batch.rowCount(); ++row) {
            // A listed row whose NUMERO the register does not return keeps only NOME and
            // DATANOCHEQUE.
            QVariantMap &map = out[rowOf.value(batch.value(row, key).toLongLong())];
            for (int column = 0; column < int(columns.size()); ++column)
                map.insert(columns[std::size_t(column)].name, batch.value(row, column));
        }
        batch.close();
    }
    for (QVariantMap &map : out)
        if (!map.value(QStringLiteral("VALOR")).isNull())
            map.insert(QStringLiteral("VALOR"),
                       QVariant::fromValue(Numeric{ChequeListModel::cents(map.value(QStringLiteral("VALOR"))), -2}));
    return out;
}

} // namespace kivo
