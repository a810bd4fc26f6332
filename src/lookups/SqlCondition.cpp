/*
 * Collects condition texts with their bound values in matching order, so the placeholder sequence
 * in the joined text lines up with values().
 */
#include "SqlCondition.h"

namespace kivo {

void SqlConditionList::add(const SqlCondition &condition)
{
    add(condition.text, condition.values);
}

void SqlConditionList::add(const QString &text, const QVariantList &values)
{
    // Empty text is dropped along with its values, so no value ever reaches the list without its
    // placeholder.
    if (text.isEmpty())
        return;
    m_parts << text;
    m_values << values;
}

SqlCondition SqlConditionList::joined(const QString &separator) const
{
    return {m_parts.join(separator), m_values};
}

QString SqlConditionList::whereClause() const
{
    return m_parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_parts.join(QStringLiteral(" AND "));
}

QVariantList SqlConditionList::values() const
{
    return m_values;
}

} // namespace kivo
