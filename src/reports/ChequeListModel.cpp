/*
 * Presents the register rows held by a CachedTable as the printed-cheques grid. The constructor
 * gives the base model the fields and titles of gridColumns in that order, so a column index in
 * data() is also an index into gridColumns. The display text of every cell comes from the stored
 * value through cellText. Like cents, cellText is static, so the CSV export, the totals and the
 * deletion question format values the same way.
 */
#include "ChequeListModel.h"

#include "CachedTable.h"
#include "Money.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <cmath>

namespace kivo {

namespace {
const QString valorField = QStringLiteral("VALOR");
}

ChequeListModel::ChequeListModel(CachedTable *table, QObject *parent) : CachedTableModel(table, parent)
{
    QStringList fields, titles;
    for (const Column &column : gridColumns()) {
        fields << column.field;
        titles << column.title;
    }
    setColumns(fields, titles);
}

const QList<ChequeListModel::Column> &ChequeListModel::gridColumns()
{
    static const QList<Column> columns{
        {QStringLiteral("DATA"), QStringLiteral("DATA"), 0, QStringLiteral("00/00/0000")},
        {QStringLiteral("DATANOCHEQUE"), QStringLiteral("DATA NO CH"), 0, QStringLiteral("00/00/0000")},
        {QStringLiteral("CHEQUE"), QStringLiteral("CHEQUE"), 57},
        {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 28},
        {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 49},
        {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 84},
        {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 89},
        {QStringLiteral("FAVORECIDO"), QStringLiteral("FAVORECIDO"), 298},
        {QStringLiteral("FAVORECIDOORIG"), QStringLiteral(" FAVORECIDO ORIGINAL"), 179},
        {QStringLiteral("IMPRESSORA"), QStringLiteral("IMPRESSORA"), 78, QStringLiteral("LASER/JATO TINTA")},
    };
    return columns;
}

qint64 ChequeListModel::cents(const QVariant &valor)
{
    // Multiplying by 100 rarely gives a whole number, so llround takes the nearest one: 19.9 times
    // 100 is not exactly 1990 in a double, and the result is 1990; NULL counts as 0.
    return valor.isNull() ? 0 : std::llround(valor.toDouble() * 100.0);
}

QString ChequeListModel::cellText(const QString &field, const QVariant &value)
{
    if (value.isNull())
        return {};
    // VALOR is checked before the type tests, so it is shown as money whatever type the variant
    // holds.
    if (field == valorField)
        return Money::fromCents(cents(value)).format();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // A timestamp shows only its date part.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString();
}

QVariant ChequeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString &field = gridColumns().at(index.column()).field;
        // The stored value is read through EditRole and formatted here, with the column's field
        // choosing the formatting.
        return cellText(field, CachedTableModel::data(index, Qt::EditRole));
    }
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::BackgroundRole:
        // Record numbers count from 1: the first row is an odd one.
        return index.row() % 2 == 0 ? QColor(239, 239, 230) : QColor(247, 247, 239);
    default:
        return CachedTableModel::data(index, role);
    }
}

} // namespace kivo
