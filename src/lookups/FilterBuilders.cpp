#include "FilterBuilders.h"

namespace kivo {

namespace {
const QChar escapeChar = QLatin1Char('\\');
const QString likeEscaped = QStringLiteral(" LIKE ? ESCAPE '\\'");
} // namespace

QString likeLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == escapeChar)
            out += escapeChar;
        out += c;
    }
    return out;
}

QString DEVOLVECOMTRACO(const QString &maskedText)
{
    QString out = maskedText;
    out.replace(QLatin1Char(' '), QLatin1Char('_'));
    return out;
}

SqlCondition maskedPrefix(const QString &column, const QString &maskedText)
{
    // Only the mask's unfilled positions are wildcards; anything else is literal.
    return {column + likeEscaped, {DEVOLVECOMTRACO(likeLiteral(maskedText)) + QLatin1Char('%')}};
}

SqlCondition PESQUISA(const QString &column, const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const QStringList words = text.split(QLatin1Char(';'));
    const QString upperColumn = QStringLiteral("UPPER(") + column + QLatin1Char(')');
    QStringList parts;
    QVariantList values;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = likeLiteral(words.at(i).trimmed().toUpper());
        if (i > 0 && word.isEmpty())
            continue;
        parts << upperColumn + likeEscaped;
        values << (i == 0 ? word + QLatin1Char('%') : QLatin1Char('%') + word + QLatin1Char('%'));
    }
    return {parts.join(QStringLiteral(" AND ")), values};
}

SqlCondition DEVOLVE_FILTRO_OU(const QStringList &checkedItems, const QString &column)
{
    if (checkedItems.isEmpty())
        return {};
    QStringList parts;
    QVariantList values;
    for (const QString &item : checkedItems) {
        if (item.isEmpty()) {
            parts << column + QStringLiteral(" IS NULL");
        } else {
            parts << column + QStringLiteral(" = ?");
            values << item;
        }
    }
    return {QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values};
}

} // namespace kivo
