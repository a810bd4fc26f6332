/*
 * Converts an order line's key to and from the texts the screen and the queue hold.
 */
#include "OrderLineKey.h"

#include <QStringList>

namespace kivo {

QString OrderLineKey::text() const
{
    return QStringLiteral("%1/%2").arg(order).arg(line);
}

std::optional<OrderLineKey> OrderLineKey::fromTexts(const QString &order, const QString &line)
{
    bool orderIsNumber = false;
    bool lineIsNumber = false;
    // toLongLong fails on empty or non-numeric text, so "12" with "x" gives nothing.
    const OrderLineKey key{order.trimmed().toLongLong(&orderIsNumber), line.trimmed().toLongLong(&lineIsNumber)};
    if (!orderIsNumber || !lineIsNumber)
        return std::nullopt;
    return key;
}

QList<OrderLineKey> OrderLineKey::listOf(const QString &keys)
{
    QList<OrderLineKey> out;
    // "12/3 7/1 bad" gives the keys 12/3 and 7/1; the line part is everything after the first
    // slash, so "1/2/3" fails and is skipped.
    for (const QString &item : keys.split(u' ', Qt::SkipEmptyParts))
        if (const auto key = fromTexts(item.section(u'/', 0, 0), item.section(u'/', 1)))
            out.append(*key);
    return out;
}

} // namespace kivo
