#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

namespace kivo {

// The key of a cheque line of a payment order: the order's internal key (CHEQORD.ORDPG, not
// the number the clerk sees) and the line's number within it (CHEQORD.CHEQORD). Two lines of
// one order may share account and cheque number, or both lack a number: only the key tells
// them apart.
struct OrderLineKey {
    qint64 order = 0;
    qint64 line = 0;

    friend bool operator==(const OrderLineKey &, const OrderLineKey &) = default;

    // "ORDPG/CHEQORD", as the queue lists the lines of a row.
    QString text() const;
    // From two texts (hidden labels of the screen); nothing unless both are whole numbers.
    static std::optional<OrderLineKey> fromTexts(const QString &order, const QString &line);
    // The keys of a list of "ORDPG/CHEQORD" separated by blanks; what is no key is skipped.
    static QList<OrderLineKey> listOf(const QString &keys);
};

inline size_t qHash(const OrderLineKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.order, key.line);
}

} // namespace kivo
