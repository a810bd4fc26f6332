/*
 * Splits the amount in words over two lines of fixed room without cutting a word. It either fills
 * the first line as a printer would or chooses the most even split.
 */
#include "AmountLinesFit.h"

#include <algorithm>

namespace kivo {

namespace {

bool fits(const AmountLines &lines, AmountLinesRoom room)
{
    return lines.line1.size() <= room.line1 && lines.line2.size() <= room.line2;
}

std::optional<AmountLines> firstLineFull(const QString &words, AmountLinesRoom room)
{
    const QStringList lines = wrapWords(words, room.line1);
    // Keeps the first wrapped line as it is and joins every later line into the second. When the
    // words need three or more wrap lines, the joined rest usually overflows line2 and nothing is
    // returned.
    const AmountLines split{lines.value(0), lines.mid(1).join(u' ')};
    return fits(split, room) ? std::optional(split) : std::nullopt;
}

// How full the fuller of the two lines is; the split with the smallest wins.
double fullness(qsizetype length, int room)
{
    // E.g. 30 characters in a 60-character room give 0.5; an empty line counts as 0.
    return length == 0 ? 0.0 : double(length) / room;
}

std::optional<AmountLines> balanced(const QString &words, AmountLinesRoom room)
{
    const QStringList narrow = wrapWords(words, narrowAmountLine);
    // The usual 50-character wrap wins whenever it yields at most two lines and both fit the room.
    if (narrow.size() <= 2) {
        const AmountLines usual{narrow.value(0), narrow.value(1)};
        if (fits(usual, room))
            return usual;
    }
    const QStringList list = words.split(u' ', Qt::SkipEmptyParts);
    std::optional<AmountLines> best;
    double bestFullness = 0;
    // Tries every count of words on the first line, up to all of them with an empty second line.
    // The <= keeps the later of equally full splits, so ties favour a longer first line.
    for (qsizetype onFirst = 1; onFirst <= list.size(); ++onFirst) {
        const AmountLines split{list.mid(0, onFirst).join(u' '), list.mid(onFirst).join(u' ')};
        if (!fits(split, room))
            continue;
        const double f = std::max(fullness(split.line1.size(), room.line1), fullness(split.line2.size(), room.line2));
        if (!best || f <= bestFullness) {
            best = split;
            bestFullness = f;
        }
    }
    return best;
}

} // namespace

std::optional<AmountLines> fitAmountLines(const QString &words, AmountLinesRoom room, AmountLinesWrap wrap)
{
    // Blank words give two empty lines, not nothing.
    if (words.trimmed().isEmpty())
        return AmountLines{};
    return wrap == AmountLinesWrap::FirstLineFull ? firstLineFull(words, room) : balanced(words, room);
}

} // namespace kivo
