/*
 * Text helpers for printed and stored cheque texts: accent replacement by character position,
 * capitals over Windows-1252 letters, fixed-width padding, digit filtering, right trimming and
 * month names. They also include greedy word wrapping, which amountLines cuts to two lines. Each
 * routine returns a new string and keeps no state.
 */
#include "TextRoutines.h"

#include <array>

namespace kivo {

namespace {

// The two strings pair up by position: plainFrom[i] becomes plainTo[i], so they must keep the same
// length and order.
const QString plainFrom = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
const QString plainTo = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
// The four extra characters all map to the four "-" added to the target.
const QString removeFrom = plainFrom + QStringLiteral("ºª`´");
const QString removeTo = plainTo + QStringLiteral("----");

QString replaceByPosition(const QString &text, const QString &from, const QString &to)
{
    QString result = text;
    for (QChar &c : result) {
        // Characters not found in from are kept as they are.
        const qsizetype at = from.indexOf(c);
        if (at >= 0)
            c = to[at];
    }
    return result;
}

// The capital of a Windows-1252 lower-case letter, or the character itself.
QChar capitalOf(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII lower case: the capital lies 0x20 below.
    if (u >= u'a' && u <= u'z')
        return QChar(u - 0x20);
    // à..þ except ÷; ß and µ have no capital in the character set.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return QChar(u - 0x20);
    // The four lower-case letters whose capitals lie outside Latin-1 are handled one by one; every
    // other character, ß and µ included, is returned unchanged.
    switch (u) {
    case u'š': return QChar(u'Š');
    case u'œ': return QChar(u'Œ');
    case u'ž': return QChar(u'Ž');
    case u'ÿ': return QChar(u'Ÿ');
    default: return c;
    }
}

} // namespace

QString SemAcentos(const QString &text)
{
    return replaceByPosition(text, plainFrom, plainTo);
}

QString RemoveAcentos(const QString &text)
{
    return replaceByPosition(text, removeFrom, removeTo);
}

QString Maiusculas(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = capitalOf(c);
    return result;
}

QString PreencheEspacos(const QString &text, int width)
{
    // A negative width gives the empty string.
    width = qMax(width, 0);
    // For example, ("ABC", 5) gives "ABC  " and ("ABCDEF", 3) gives "ABC".
    return text.left(width).leftJustified(width, u' ');
}

QString SomenteNumeros(const QString &text, QChar decimalSeparator)
{
    QString kept;
    bool separatorKept = false;
    // The scan runs right to left, so the first separator met is the rightmost one. For example,
    // "R$ -1.234,56" gives "1234,56" (the sign is not first), and "1,2,3" gives "12,3".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            kept.prepend(c);
        } else if (c == decimalSeparator && !separatorKept) {
            kept.prepend(c);
            separatorKept = true;
        } else if ((c == u'+' || c == u'-') && i == 0) {
            kept.prepend(c);
        }
    }
    return kept;
}

QString TrimDireita(const QString &text)
{
    qsizetype end = text.size();
    // Only spaces are trimmed; tabs and other whitespace stay.
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString MesPorExtenso(int month)
{
    static const std::array<const char *, 12> names = {
        "JANEIRO", "FEVEREIRO", "MARCO", "ABRIL", "MAIO", "JUNHO",
        "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    if (month < 1 || month > 12)
        return {};
    // Plain ASCII names, so fromLatin1 reads them as they are.
    return QString::fromLatin1(names[month - 1]);
}

QStringList wrapWords(const QString &text, int width)
{
    QStringList lines;
    QString line;
    // Runs of spaces collapse, and a width of 0 or less puts each word on a line of its own.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // For example, with width 10 "um mil e cem" gives "um mil e" (8 characters); adding " cem"
        // would make 12, so "cem" starts a new line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

AmountLines amountLines(const QString &words, int width)
{
    const QStringList lines = wrapWords(words, width);
    // QStringList::value gives an empty string for a missing line; lines after the second are
    // dropped.
    return {lines.value(0), lines.value(1)};
}

} // namespace kivo
