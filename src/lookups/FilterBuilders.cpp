/*
 * Turns typed filter text into SqlCondition pieces: SQL text with "?" placeholders and the bound
 * values in the same order. The typed text goes through likeLiteral so that a typed "%" or "_" is
 * literal, and then each builder adds its own wildcards. Blank input gives an empty condition.
 * numberEquals and dateEquals also report unusable input through the caller's error string; they
 * never clear it, so an earlier message stays when later input is fine.
 */
#include "FilterBuilders.h"

#include <QDate>

namespace kivo {

namespace {
// Must stay the same character as the ESCAPE clause in likeEscaped.
const QChar escapeChar = QLatin1Char('\\');
// Typed text is bound as a long text, not as the compared column's type: a text or pattern
// longer than the column then simply finds nothing instead of failing.
const QString textParameter = QStringLiteral("CAST(? AS VARCHAR(1000))");
const QString likeEscaped = QStringLiteral(" LIKE ") + textParameter + QStringLiteral(" ESCAPE '\\'");
} // namespace

QString likeLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // The escape character itself is escaped as well. For example, "10%_x" becomes "10\%\_x".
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

// Escaping runs before spaces are replaced, so the "_" that replaces a space is a wildcard while a
// typed "_" stays escaped. For example, "1_ 2" gives "1\__2%".
SqlCondition maskedPrefix(const QString &column, const QString &maskedText)
{
    // Only the mask's unfilled positions are wildcards; anything else is literal.
    return {column + likeEscaped, {DEVOLVECOMTRACO(likeLiteral(maskedText)) + QLatin1Char('%')}};
}

SqlCondition likePrefix(const QString &column, const QString &text)
{
    return {column + likeEscaped, {likeLiteral(text) + QLatin1Char('%')}};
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
        // A later word that is empty (from "ab;;c" or a trailing ";") is skipped. The first word
        // is kept even when empty, so " ;x" gives "%" AND "%X%".
        if (i > 0 && word.isEmpty())
            continue;
        parts << upperColumn + likeEscaped;
        // The first word must begin the column, and later words may appear anywhere. For example,
        // "silva;jose" binds "SILVA%" and "%JOSE%".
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
        // An empty item binds no value, so there can be fewer values than items.
        if (item.isEmpty()) {
            parts << column + QStringLiteral(" IS NULL");
        } else {
            parts << column + QStringLiteral(" = ?");
            values << item;
        }
    }
    return {QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values};
}

SqlCondition textEquals(const QString &column, const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    // Bound through textParameter, so a text longer than the column finds no rows instead of
    // failing.
    return {column + QStringLiteral(" = ") + textParameter, {typed}};
}

bool isBlankMask(const QString &maskedText)
{
    for (const QChar c : maskedText)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

SqlCondition numberEquals(const QString &column, const QString &text, QString &error)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    bool ok = false;
    // Rejects text such as "12a" and numbers outside the qlonglong range.
    const qlonglong number = typed.toLongLong(&ok);
    if (!ok) {
        error = QStringLiteral("'%1' não é um número válido.").arg(typed);
        return {};
    }
    return {column + QStringLiteral(" = CAST(? AS BIGINT)"), {number}};
}

SqlCondition dateEquals(const QString &column, const QString &maskedText, QString &error)
{
    // Here a blank mask means only separators and spaces remain, with no letter or digit.
    if (isBlankMask(maskedText))
        return {};
    // A partly filled mask, or a day that does not exist in its month, fails to parse and sets the
    // error.
    const QDate date = QDate::fromString(maskedText.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid()) {
        error = QStringLiteral("'%1' não é uma data válida.").arg(maskedText.trimmed());
        return {};
    }
    return {column + QStringLiteral(" = ?"), {date}};
}

} // namespace kivo
