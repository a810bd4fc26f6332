/*
 * Exact fixed-point arithmetic for Numeric: rescaling with half-away-from-zero rounding,
 * conversion to double and to plain text, and parsing of plain decimal text. Every operation
 * relies on scale being zero or negative.
 */
#include "Numeric.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

namespace kivo {

namespace {
// Returns 1 for n ≤ 0.
qint64 powerOfTen(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace

qint64 Numeric::rescaled(int targetScale) const
{
    // Adding digits only multiplies: 1234 at scale -2 taken to scale -4 becomes 123400.
    if (targetScale <= scale)
        return value * powerOfTen(scale - targetScale);
    const qint64 divisor = powerOfTen(targetScale - scale);
    const qint64 quotient = value / divisor;
    const qint64 remainder = value % divisor;
    // Example: 12345 at scale -3 taken to -2 gives quotient 1234 and remainder 5; 5×2 ≥ 10 rounds
    // to 1235, and -12345 likewise gives -1235.
    if (std::llabs(remainder) * 2 >= divisor)
        return quotient + (value < 0 ? -1 : 1);
    return quotient;
}

double Numeric::toDouble() const
{
    return static_cast<double>(value) / static_cast<double>(powerOfTen(-scale));
}

QString Numeric::toString() const
{
    const qint64 divisor = powerOfTen(-scale);
    // Negating in unsigned arithmetic keeps the most negative qint64 representable.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString text = QString::number(magnitude / divisor);
    if (scale < 0)
        text += QLatin1Char('.') + QString::number(magnitude % divisor).rightJustified(-scale, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + text : text;
}

std::optional<Numeric> Numeric::parse(const QString &text)
{
    // At most 18 digits in each part, and at most 18 in total (checked below), so the joined
    // digits fit in a qint64.
    static const QRegularExpression form(QStringLiteral("^\\s*([+-]?)(\\d{1,18})(?:\\.(\\d{0,18}))?\\s*$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString fraction = match.captured(3);
    if (match.captured(2).size() + fraction.size() > 18)
        return std::nullopt;
    Numeric n;
    // "-0.5" gives fraction "5", scale -1 and value 5 from "05", which the sign then makes -5;
    // "12." has an empty fraction and so scale 0.
    n.scale = -static_cast<int>(fraction.size());
    n.value = (match.captured(2) + fraction).toLongLong();
    if (match.captured(1) == QLatin1String("-"))
        n.value = -n.value;
    return n;
}

} // namespace kivo
