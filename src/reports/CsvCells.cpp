#include "CsvCells.h"

#include "Money.h"

namespace kivo {

QString CsvCells::amount(qint64 cents)
{
    return Money::fromCents(cents).format().remove(QLatin1Char('.'));
}

QString CsvCells::text(QString text)
{
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStart.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

// As the formula ="0012" a code opens as typed, where a bare 0012 would lose its zeros and
// 1234-5 could turn into a date. Quotes inside are doubled for the formula, then again for the
// file.
QString CsvCells::code(QString code)
{
    if (code.isEmpty())
        return code;
    const QString formula = QStringLiteral("=\"") + code.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return QLatin1Char('"') + QString(formula).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QByteArray CsvCells::file(const QList<QStringList> &lines)
{
    static const QString lineEnd = QStringLiteral("\r\n");
    QString out;
    for (const QStringList &cells : lines)
        out += cells.join(QLatin1Char(';')) + lineEnd;
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace kivo
