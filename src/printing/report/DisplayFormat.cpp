/*
 * Implements formatValue: null values give an empty text, dates and date-times go through Qt's
 * toString after the suite's tokens are respelled, and numbers either print plainly with a decimal
 * comma or go through formatNumber. formatNumber picks a section of "positive;negative;zero" by
 * the sign of the value scaled to the positive section's decimals. formatSection then splits that
 * section into a literal prefix, a digit pattern and a literal suffix, and builds the digits,
 * thousands dots and decimal comma from the exact scaled integer.
 */
#include "DisplayFormat.h"

#include "firebird/Numeric.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace kivo {

namespace {

// A number as an exact integer of 10^-decimals units, rounded half away from zero.
qint64 scaledValue(const QVariant &value, int decimals)
{
    // Numeric keeps its exact decimal value; any other type goes through double, and llround turns
    // 2.5 at zero decimals into 3 and -2.5 into -3.
    if (value.canConvert<Numeric>() && value.metaType() == QMetaType::fromType<Numeric>())
        return value.value<Numeric>().rescaled(-decimals);
    return std::llround(value.toDouble() * std::pow(10.0, decimals));
}

bool isNumber(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Numeric>())
        return true;
    // Only these types count as numbers; a bool or a QString holding digits is printed as text by
    // formatValue.
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A dot goes before each digit that starts a group of three counted from the right:
        // "1234567" (n = 7) gets dots before i = 1 and i = 4, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// One section of a number format applied to a non-negative scaled value.
QString formatSection(const QString &section, qint64 scaled, int decimals)
{
    // The pattern starts at the first '#', '0' or ','; a '.' alone does not start it.
    const int firstPlaceholder = section.indexOf(QRegularExpression(QStringLiteral("[#0,]")));
    if (firstPlaceholder < 0)
        return section; // a literal section, such as "zero"
    // The pattern ends at its last character, '.' included: "R$ #,0.00 un" gives prefix "R$ ",
    // pattern "#,0.00" and suffix " un".
    int last = section.lastIndexOf(QRegularExpression(QStringLiteral("[#0.,]")));
    const QString prefix = section.left(firstPlaceholder);
    const QString suffix = section.mid(last + 1);
    const QString pattern = section.mid(firstPlaceholder, last - firstPlaceholder + 1);
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPattern = point < 0 ? pattern : pattern.left(point);
    // Only zeros before the point force integer digits; '#' never adds one.
    const int minimumDigits = integerPattern.count(QLatin1Char('0'));

    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // 1234.5 with two decimals arrives as 123450, which splits into 1234 and a remainder of 50.
    QString integerDigits = QString::number(scaled / unit);
    // With no required integer digit, "#.00" prints 0.5 as ",50".
    if (integerDigits == QLatin1String("0") && minimumDigits == 0)
        integerDigits.clear();
    while (integerDigits.size() < minimumDigits)
        integerDigits.prepend(QLatin1Char('0'));
    if (integerPattern.contains(QLatin1Char(',')))
        integerDigits = groupThousands(integerDigits);
    QString text = prefix + integerDigits;
    // Every decimal place, '#' as much as '0', is printed and padded with zeros: 0.5 with "0.0#"
    // gives "0,50".
    if (decimals > 0)
        text += QLatin1Char(',') + QString::number(scaled % unit).rightJustified(decimals, QLatin1Char('0'));
    return text + suffix;
}

QString formatNumber(const QVariant &value, const QString &format)
{
    const QStringList sections = format.split(QLatin1Char(';'));
    const auto decimalsOf = [](const QString &section) {
        const int point = section.indexOf(QLatin1Char('.'));
        if (point < 0)
            return 0;
        int n = 0;
        while (point + 1 + n < section.size() && QStringLiteral("0#").contains(section[point + 1 + n]))
            ++n;
        return n;
    };
    const int positiveDecimals = decimalsOf(sections[0]);
    const qint64 scaled = scaledValue(value, positiveDecimals);
    // The value is rounded to the positive section's decimals before this test, so -0.004 with
    // "0.00;-0.00;zero" rounds to 0 and prints "zero". The zero section is used only when the
    // format has three sections.
    if (scaled == 0 && sections.size() > 2)
        return formatSection(sections[2], 0, decimalsOf(sections[2]));
    if (scaled < 0) {
        if (sections.size() > 1 && !sections[1].isEmpty())
            return formatSection(sections[1], -scaledValue(value, decimalsOf(sections[1])), decimalsOf(sections[1]));
        return QLatin1Char('-') + formatSection(sections[0], -scaled, positiveDecimals);
    }
    return formatSection(sections[0], scaled, positiveDecimals);
}

// Date tokens of the suite ("mm" is the month, "nn" the minutes) in Qt's spelling.
QString qtDateFormat(QString format)
{
    // "mm" must become "MM" before "nn" becomes "mm", or the minutes would turn into months.
    format.replace(QLatin1String("mm"), QLatin1String("MM"));
    format.replace(QLatin1String("nn"), QLatin1String("mm"));
    format.replace(QLatin1String("HH"), QLatin1String("hh"));
    return format;
}

QString plainNumber(const QVariant &value)
{
    // Only the point changes; no thousands separators are added.
    if (value.metaType() == QMetaType::fromType<Numeric>())
        return value.value<Numeric>().toString().replace(QLatin1Char('.'), QLatin1Char(','));
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return value.toString();
}

} // namespace

QString formatValue(const QVariant &value, const QString &format)
{
    // An invalid or null value prints as an empty text whatever the format.
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : qtDateFormat(format));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss")
                                                            : qtDateFormat(format));
    default:
        break;
    }
    if (isNumber(value))
        return format.isEmpty() ? plainNumber(value) : formatNumber(value, format);
    return value.toString();
}

} // namespace kivo
