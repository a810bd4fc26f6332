/*
 * Turns a cheque number into a leaf number and builds the normalized key that the ledger tables
 * store for a leaf. For example, ' 000123 ' gives leaf 123, while '0', '12a' and an empty text
 * give none.
 */
#include "LeafNumber.h"

#include <limits>

namespace kivo {

std::optional<int> LeafNumber::of(const QString &chequeNumber)
{
    const QString digits = chequeNumber.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // The running value is checked after each digit, so a long run of digits stops before it
        // can grow past the int range.
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return int(value);
}

LeafKey LeafKey::of(const QString &bank, const QString &agency, const QString &account, const QString &cheque)
{
    // Bank is cut to 10 characters; agency, account and a non-leaf cheque to 30.
    const auto stored = [](const QString &value, int size) { return value.trimmed().toUpper().left(size); };
    const std::optional<int> leaf = LeafNumber::of(cheque);
    return {stored(bank, 10), stored(agency, 30), stored(account, 30),
            leaf ? LeafNumber::text(*leaf) : stored(cheque, 30)};
}

} // namespace kivo
