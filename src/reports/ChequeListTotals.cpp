/*
 * Adds up the cheques of the list row by row, each row going both to the total of its bank's run
 * and to the general total.
 */
#include "ChequeListTotals.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "Money.h"

namespace kivo {

ChequeListTotals ChequeListTotals::of(const CachedTable &list)
{
    ChequeListTotals totals;
    if (!list.isOpen())
        return totals;
    const int bank = list.columnIndex(QStringLiteral("BANCO"));
    const int name = list.columnIndex(QStringLiteral("NOME"));
    const int valor = list.columnIndex(QStringLiteral("VALOR"));
    for (int row = 0; row < list.rowCount(); ++row)
        totals.add(list.value(row, bank).toString(), list.value(row, name).toString(), list.value(row, valor));
    return totals;
}

void ChequeListTotals::add(const QString &bank, const QString &name, const QVariant &valor)
{
    // A new total starts whenever BANCO differs from the previous row and takes that row's name:
    // banks 001, 001, 237, 001 give three totals, with the last 001 kept apart from the first.
    if (m_byBank.isEmpty() || m_byBank.last().bank != bank)
        m_byBank.append({bank, name});
    const qint64 cents = ChequeListModel::cents(valor);
    for (Total *total : {&m_byBank.last(), &m_general}) {
        total->count += 1;
        total->cents += cents;
    }
}

QString ChequeListTotals::summary() const
{
    return QStringLiteral("Cheques listados: %1     Valor total: %2")
        .arg(m_general.count)
        .arg(Money::fromCents(m_general.cents).format());
}

} // namespace kivo
