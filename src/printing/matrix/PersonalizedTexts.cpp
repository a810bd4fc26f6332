#include "PersonalizedTexts.h"

#include "TextRoutines.h"

#include <QStringList>

namespace kivo {

QString framedAmount(Money amount)
{
    return QStringLiteral(" #") + amount.format() + QStringLiteral("# ");
}

PersonalizedAmountLines personalizedAmountLines(const QString &words, int width)
{
    const QStringList lines = wrapWords(words, width);
    // The third line follows the second after a blank: glued, two words would run together.
    const QString line2 = (lines.value(1) + u' ' + lines.value(2)).trimmed();
    return {lines.value(0), line2};
}

QString plainLongMonthName(int month)
{
    return MesPorExtenso(month).toLower();
}

} // namespace kivo
