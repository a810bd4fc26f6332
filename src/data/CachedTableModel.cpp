/*
 * Exposes a CachedTable to Qt views as a flat table model. The constructor turns the table's reset
 * and row-change signals into model resets and dataChanged ranges. An optional list of chosen
 * names maps view columns onto table columns, and data and headerData both go through that
 * mapping. The display role formats values by type, while the edit role hands back the raw value.
 */
#include "CachedTableModel.h"

#include "CachedTable.h"
#include "firebird/Numeric.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace kivo {

namespace {
QString displayText(const QVariant &value)
{
    if (value.isNull())
        return {};
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    if (value.metaType() == QMetaType::fromType<Numeric>()) {
        const auto n = value.value<Numeric>();
        // Scales are negative here, so scale -2 gives two decimals: 1234.5 becomes "1.234,50" in
        // this locale.
        return brazil.toString(n.toDouble(), 'f', -n.scale);
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time at exactly midnight is treated as a bare date and shown without its time.
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                         : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
        // Fifteen significant digits in general form, with the locale's decimal comma.
        return brazil.toString(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}
} // namespace

CachedTableModel::CachedTableModel(CachedTable *table, QObject *parent)
    : QAbstractTableModel(parent), m_table(table)
{
    connect(table, &CachedTable::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // The whole row is repainted, as wide as the view's column count rather than the table's.
    connect(table, &CachedTable::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void CachedTableModel::setColumns(const QStringList &columns, const QStringList &titles)
{
    beginResetModel();
    m_columns = columns;
    m_titles = titles;
    endResetModel();
}

int CachedTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_table || !m_table->isOpen())
        return 0;
    return m_table->rowCount();
}

int CachedTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_table)
        return 0;
    return m_columns.isEmpty() ? int(m_table->columns().size()) : int(m_columns.size());
}

int CachedTableModel::tableColumn(int viewColumn) const
{
    // Chosen columns are found again by name on each call; data and headerData treat a negative
    // result as an empty cell or title.
    return m_columns.isEmpty() ? viewColumn : m_table->columnIndex(m_columns.value(viewColumn));
}

QVariant CachedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_table || !m_table->isOpen())
        return {};
    const int column = tableColumn(index.column());
    if (column < 0)
        return {};
    const QVariant value = m_table->value(index.row(), column);
    // Editors get the untouched value so they keep its type, and only numeric cells ask for right
    // alignment.
    if (role == Qt::DisplayRole)
        return displayText(value);
    if (role == Qt::EditRole)
        return value;
    if (role == Qt::TextAlignmentRole && (value.metaType() == QMetaType::fromType<Numeric>()
                                          || value.typeId() == QMetaType::Double))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CachedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_table)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A given title takes precedence, and sections beyond the titles list fall back to the
    // column's own name.
    if (section < m_titles.size())
        return m_titles.at(section);
    const int column = tableColumn(section);
    return column >= 0 && column < int(m_table->columns().size()) ? m_table->columns()[std::size_t(column)].name
                                                                  : QVariant();
}

} // namespace kivo
