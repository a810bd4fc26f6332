#include "DateText.h"

#include "Error.h"

#include <QRegularExpression>

namespace kivo {

// Accepts a one- or two-digit day and month and a four-digit year after trimming. QDate rejects
// impossible days, such as 31 in a 30-day month, and these throw too.
QDate parseDateText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    const QDate date = match.hasMatch() ? QDate(match.captured(3).toInt(), match.captured(2).toInt(),
                                                match.captured(1).toInt())
                                        : QDate();
    if (!date.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida.").arg(text));
    return date;
}

QString formatDateText(const QDate &date)
{
    // Always writes a two-digit day and month, which parseDateText reads back to the same date.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace kivo
