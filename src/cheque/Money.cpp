/*
 * Converts Brazilian-formatted amounts to and from a signed integer count of cents.
 */
#include "Money.h"

#include "Error.h"

#include <QRegularExpression>

namespace kivo {

namespace {
// Fifteen whole digits keep every amount exact in a 64-bit count of cents.
constexpr int maxWholeDigits = 15;
} // namespace

Money Money::parse(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?$"));
    // Every dot is dropped wherever it stands, so "1.2.34,5" is read as 1234,50. The comma is the
    // only decimal mark.
    const QString plain = text.trimmed().remove(u'.');
    const QRegularExpressionMatch match = number.match(plain);
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (!match.hasMatch() || (whole.isEmpty() && fraction.isEmpty())
        || whole.size() > maxWholeDigits)
        throw ConversionError(QStringLiteral("'%1' não é um valor válido.").arg(text));

    // E.g. "12,345" gives whole 12 and decimals "345", so 1234 cents; the third digit 5 then
    // rounds up to 1235. Digits past the third are ignored, and "-,5" gives -50.
    qint64 cents = whole.isEmpty() ? 0 : whole.toLongLong();
    const QString decimals = fraction.leftJustified(2, u'0');
    cents = cents * 100 + decimals.left(2).toLongLong();
    if (decimals.size() > 2 && decimals[2] >= u'5')
        ++cents;
    return Money(match.captured(1) == u'-' ? -cents : cents);
}

QString Money::format() const
{
    const qint64 magnitude = m_cents < 0 ? -m_cents : m_cents;
    QString whole = QString::number(magnitude / 100);
    // Inserts a dot every three digits counting from the right: 1234567 becomes "1.234.567".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u'.');
    return (m_cents < 0 ? QStringLiteral("-") : QString()) + whole + u','
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
}

} // namespace kivo
