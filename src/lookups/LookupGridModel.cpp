/*
 * A sort-and-filter proxy over a CachedTableModel built on the given CachedTable. For sorting,
 * filtering and row colours it reads raw values straight from the table. setOrder picks the key
 * columns, setRowFilter sets a predicate fed a name-to-value map of each source row, setRowPainter
 * sets a per-row colour override, and setDisplayFormat sets a per-column text format that data()
 * applies. Sorting compares the key columns with valueLess in the order given, and the source row
 * number breaks ties.
 */
#include "LookupGridModel.h"

#include "CachedTable.h"
#include "CachedTableModel.h"
#include "firebird/Numeric.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace kivo {

namespace {
// Backgrounds for the odd and even 1-based view rows, and the selected background when the painter
// leaves it unset.
const QColor oddRow(239, 239, 230);
const QColor evenRow(247, 247, 239);
const QColor selectedRow(247, 222, 156);

bool isNumber(const QVariant &v)
{
    // Numeric plus the integer and double types count as numbers; any other type, strings of
    // digits included, falls through to the text comparison.
    return v.metaType() == QMetaType::fromType<Numeric>() || v.typeId() == QMetaType::Int
           || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Short
           || v.typeId() == QMetaType::Double;
}

double numberOf(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<Numeric>() ? v.value<Numeric>().toDouble() : v.toDouble();
}

bool isTemporal(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QDateTime momentOf(const QVariant &v)
{
    // A date becomes its midnight, so a date and a date-time on the same day compare with the date
    // first.
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}
} // namespace

LookupGridModel::LookupGridModel(CachedTable &table, QObject *parent)
    : QSortFilterProxyModel(parent), m_table(table), m_tableModel(new CachedTableModel(&table, this))
{
    setSourceModel(m_tableModel);
}

void LookupGridModel::setOrder(const QStringList &columns)
{
    // Names the table doesn't know are skipped; if none remain, sort(-1) returns the rows to
    // source order.
    m_order.clear();
    for (const QString &name : columns)
        if (const int column = m_table.columnIndex(name); column >= 0)
            m_order << column;
    if (m_order.isEmpty()) {
        sort(-1);
        return;
    }
    // Column 0 only switches sorting on, because lessThan ignores the column and uses m_order.
    // invalidate makes the proxy redo the pass even when this column and order repeat the previous
    // call.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

void LookupGridModel::setRowFilter(RowFilter accept)
{
    m_filter = std::move(accept);
    // Reruns filterAcceptsRow over every source row with the new predicate.
    invalidateFilter();
}

void LookupGridModel::setRowPainter(RowPainter painter)
{
    // Nothing is emitted, so rows already painted keep their colours until the view repaints them.
    m_painter = std::move(painter);
}

void LookupGridModel::setDisplayFormat(const QString &column, const QString &format)
{
    // Keyed by table column name; a later call for the same column replaces its format.
    m_formats.insert(column, format);
}

QVariantMap LookupGridModel::sourceRowValues(int sourceRow) const
{
    QVariantMap out;
    // Gives an empty map when the table is closed or the row is out of range.
    if (!m_table.isOpen() || sourceRow < 0 || sourceRow >= m_table.rowCount())
        return out;
    const auto &columns = m_table.columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        out.insert(columns[c].name, m_table.value(sourceRow, int(c)));
    return out;
}

QVariantMap LookupGridModel::rowValues(int viewRow) const
{
    // The view row is mapped through column 0; a row outside the view gives an invalid index and
    // an empty map.
    const QModelIndex source = mapToSource(index(viewRow, 0));
    return source.isValid() ? sourceRowValues(source.row()) : QVariantMap();
}

QVariant LookupGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // The view column goes to the source model's column and then to the table's column, whose
        // name looks up the format.
        const int tableColumn = m_tableModel->tableColumn(mapToSource(index).column());
        const QString name = tableColumn >= 0 ? m_table.columns()[std::size_t(tableColumn)].name : QString();
        const auto format = m_formats.constFind(name);
        if (format != m_formats.constEnd())
            return formatValue(QSortFilterProxyModel::data(index, Qt::EditRole), *format);
        return QSortFilterProxyModel::data(index, role);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case SelectedBackgroundRole:
    case SelectedForegroundRole: {
        // Defaults are black text and striping by view row: (row + 1) % 2 is 1 for rows 0, 2, 4,
        // so the first row gets oddRow. Each colour the painter returns valid replaces its
        // default; an invalid one keeps it.
        RowColors colors{Qt::black, (index.row() + 1) % 2 == 1 ? oddRow : evenRow, Qt::black, selectedRow};
        if (m_painter) {
            // The painter runs once per cell and colour role, and each run builds the full row
            // map.
            const RowColors own = m_painter(rowValues(index.row()));
            if (own.text.isValid())
                colors.text = own.text;
            if (own.background.isValid())
                colors.background = own.background;
            if (own.selectedText.isValid())
                colors.selectedText = own.selectedText;
            if (own.selectedBackground.isValid())
                colors.selectedBackground = own.selectedBackground;
        }
        if (role == Qt::BackgroundRole)
            return colors.background;
        if (role == Qt::ForegroundRole)
            return colors.text;
        // Any other role reaching here is SelectedForegroundRole.
        return role == SelectedBackgroundRole ? colors.selectedBackground : colors.selectedText;
    }
    default:
        return QSortFilterProxyModel::data(index, role);
    }
}

bool LookupGridModel::valueLess(const QVariant &a, const QVariant &b)
{
    // A null sorts before any non-null; two nulls are equal, so neither is less.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    if (isNumber(a) && isNumber(b)) {
        if (a.metaType() == QMetaType::fromType<Numeric>() && b.metaType() == QMetaType::fromType<Numeric>()) {
            const Numeric x = a.value<Numeric>(), y = b.value<Numeric>();
            // Both Numerics are brought to the smaller of their two scales before they are
            // compared.
            const int scale = qMin(x.scale, y.scale);
            return x.rescaled(scale) < y.rescaled(scale);
        }
        // A Numeric against an int or double, or two plain numbers, compare as doubles.
        return numberOf(a) < numberOf(b);
    }
    if (isTemporal(a) && isTemporal(b))
        return momentOf(a) < momentOf(b);
    // Anything else, a number against a text included, compares as case-insensitive text.
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
}

QString LookupGridModel::formatValue(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    if (format == QLatin1String("#,0.00")) {
        if (value.metaType() == QMetaType::fromType<Numeric>()) {
            // Numerics go through whole cents, and the sign is placed by hand, so -5 cents gives
            // "-0,05". Likewise -123456 cents gives units 1234, which the locale groups as
            // "1.234", and the result is "-1.234,56".
            const qint64 cents = value.value<Numeric>().cents();
            const QString units = brazil.toString(qAbs(cents) / 100);
            return QStringLiteral("%1%2,%3")
                .arg(cents < 0 ? QStringLiteral("-") : QString(), units)
                .arg(qAbs(cents) % 100, 2, 10, QLatin1Char('0'));
        }
        // Other types go through double with two decimals in the Brazilian form.
        return brazil.toString(value.toDouble(), 'f', 2);
    }
    // The key spells minutes as nn; Qt's pattern needs MM for the month and mm for minutes, so a
    // plain date shows as its midnight, 00:00.
    if (format == QLatin1String("dd/mm/yyyy hh:nn"))
        return momentOf(value).toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    // Unknown formats show the value's plain text.
    return value.toString();
}

bool LookupGridModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    for (const int column : m_order) {
        // The proxy hands lessThan source indexes, so their rows index the table directly.
        const QVariant a = m_table.value(left.row(), column);
        const QVariant b = m_table.value(right.row(), column);
        if (valueLess(a, b))
            return true;
        if (valueLess(b, a))
            return false;
    }
    // Ties fall back to source order, which keeps equal rows in their query order.
    return left.row() < right.row();
}

bool LookupGridModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Without a filter every row is accepted.
    return !m_filter || m_filter(sourceRowValues(sourceRow));
}

} // namespace kivo
