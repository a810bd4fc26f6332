/*
 * Shows the payment-order queue table in a grid of five columns. ITEM becomes a check box the user
 * can tick, VALOR a number with two decimals in Brazilian format, and DTPAG a day/month/year date.
 * Ticking the box writes "S" or "N" straight into that table row and posts it.
 */
#include "QueueModel.h"

#include "CachedTable.h"

#include <QLocale>

namespace kivo {

QueueModel::QueueModel(CachedTable *table, QObject *parent) : CachedTableModel(table, parent), m_queue(table)
{
    setColumns({QStringLiteral("ITEM"), QStringLiteral("CHEQN"), QStringLiteral("DTPAG"), QStringLiteral("NOME"),
                QStringLiteral("VALOR")},
               {QStringLiteral("ITEM"), QStringLiteral("CHEQUE"), QStringLiteral("DATA"), QStringLiteral("NOME"),
                QStringLiteral("VALOR")});
}

bool QueueModel::isColumn(const QModelIndex &index, const char *column) const
{
    // Compares the table's own column numbers rather than grid positions, so the test holds for
    // whatever grid column shows the named table column.
    return index.isValid() && tableColumn(index.column()) == m_queue->columnIndex(QLatin1String(column));
}

QString QueueModel::valueText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value.toDouble(), 'f', 2);
}

QVariant QueueModel::data(const QModelIndex &index, int role) const
{
    if (isColumn(index, "ITEM")) {
        // Any ITEM value other than exactly "S", null included, shows unchecked.
        if (role == Qt::CheckStateRole)
            return m_queue->value(index.row(), tableColumn(index.column())).toString() == QLatin1String("S")
                ? Qt::Checked
                : Qt::Unchecked;
        // The display text is empty so that only the box shows, not the letter.
        if (role == Qt::DisplayRole)
            return {};
    }
    if (isColumn(index, "VALOR") && role == Qt::DisplayRole)
        return valueText(m_queue->value(index.row(), tableColumn(index.column())));
    if (isColumn(index, "DTPAG") && role == Qt::DisplayRole)
        return m_queue->value(index.row(), tableColumn(index.column())).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (isColumn(index, "VALOR") && role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return CachedTableModel::data(index, role);
}

bool QueueModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isColumn(index, "ITEM") || role != Qt::CheckStateRole)
        return false;
    // setValue acts on the current row, so the clicked row is made current first, and edit and
    // post bracket the change.
    m_queue->setCurrentRow(index.row());
    m_queue->edit();
    // Any check state other than Checked, including PartiallyChecked, stores "N".
    m_queue->setValue(QStringLiteral("ITEM"),
                      value.toInt() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N"));
    m_queue->post();
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags QueueModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = CachedTableModel::flags(index);
    if (isColumn(index, "ITEM"))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

} // namespace kivo
