/*
 * Builds SQL fragments by putting a table alias into fixed texts; the alias goes in unquoted, so
 * callers pass a plain alias.
 */
#include "OrderCheques.h"

namespace kivo {

QString OrderCheques::numbered(const QString &line)
{
    return QStringLiteral("%1.CHEQN NOT IN ('', '0')").arg(line);
}

QString OrderCheques::value(const QString &line)
{
    // A numbered line is worth the sum of every line of its order, account and number, so two
    // lines of 100 and 50 under cheque 123 both give 150; a line without a number keeps its own
    // VALOR.
    return QStringLiteral("CASE WHEN %2 THEN (SELECT SUM(S.VALOR) FROM CHEQORD S WHERE S.ORDPG = %1.ORDPG "
                          "AND S.CONTA = %1.CONTA AND S.CHEQN = %1.CHEQN) ELSE %1.VALOR END")
        .arg(line, numbered(line));
}

QString OrderCheques::isFirstLine(const QString &line)
{
    return QStringLiteral("(%1.CHEQN IS NULL OR %1.CHEQN IN ('', '0') OR %1.CHEQORD = (SELECT MIN(S.CHEQORD) "
                          "FROM CHEQORD S WHERE S.ORDPG = %1.ORDPG AND S.CONTA = %1.CONTA AND S.CHEQN = %1.CHEQN))")
        .arg(line);
}

QString OrderCheques::paysLine(const QString &line, const QString &paid)
{
    // A line always pays itself by CHEQORD, and when it is numbered it also pays each line of the
    // same order, account and number.
    return QStringLiteral("%2.ORDPG = %1.ORDPG AND (%2.CHEQORD = %1.CHEQORD OR (%3 AND %2.CONTA = %1.CONTA "
                          "AND %2.CHEQN = %1.CHEQN))")
        .arg(line, paid, numbered(line));
}

} // namespace kivo
