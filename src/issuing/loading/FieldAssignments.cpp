/*
 * Implements the lookups over the ordered list of assignments, and the two conversions of database
 * values into screen text.
 */
#include "FieldAssignments.h"

#include "DateText.h"
#include "Money.h"
#include "firebird/Numeric.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace kivo {

void FieldAssignments::clear(const QStringList &names)
{
    for (const QString &name : names)
        set(name, QString());
}

QString FieldAssignments::value(const QString &name) const
{
    // Searches from the end, because a name may be set more than once and the last text given to
    // it is the one reported.
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

bool FieldAssignments::contains(const QString &name) const
{
    for (const auto &item : m_items)
        if (item.first == name)
            return true;
    return false;
}

QString moneyText(const QVariant &value)
{
    // A Numeric is formatted from its exact cents, null as a default-constructed Money, and any
    // other value through a double rounded to the nearest cent.
    if (value.metaType() == QMetaType::fromType<Numeric>())
        return Money::fromCents(value.value<Numeric>().cents()).format();
    if (value.isNull())
        return Money().format();
    return Money::fromCents(qint64(std::llround(value.toDouble() * 100.0))).format();
}

QString displayText(const QVariant &value)
{
    if (value.isNull())
        return {};
    // Dates and date-times both show only their date part, through formatDateText.
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return formatDateText(value.toDate());
    case QMetaType::QDateTime:
        return formatDateText(value.toDateTime().date());
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<Numeric>())
        return value.value<Numeric>().toString();
    return value.toString();
}

} // namespace kivo
