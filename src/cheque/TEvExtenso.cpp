/*
 * Turns an amount into Brazilian Portuguese words for cheques. centsOf rounds a double to whole
 * cents through its shortest decimal text. wordsForCents splits the cents into billions, millions,
 * thousands, units and cents, spells each group with groupWords and joins the groups with ", ", "
 * e " or " de". TEvExtenso keeps four currency words and the last value, and recompute rebuilds
 * the text whenever either one changes, so text() only returns the stored result.
 */
#include "TEvExtenso.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kivo {

namespace {

// Indexed by digit. Entry 0 is the empty word, which groupWords removes, so a zero digit adds
// nothing.
const std::array<const char16_t *, 10> unitWords = {
    u"", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove"};
const std::array<const char16_t *, 10> tenWords = {
    u"", u"dez", u"vinte", u"trinta", u"quarenta", u"cinquenta", u"sessenta", u"setenta",
    u"oitenta", u"noventa"};
const std::array<const char16_t *, 10> hundredWords = {
    u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos", u"quinhentos", u"seiscentos",
    u"setecentos", u"oitocentos", u"novecentos"};
// teenWords[u] spells 10 + u for u from 1 to 9; entry 0 is unused, because ten itself comes from
// tenWords.
const std::array<const char16_t *, 10> teenWords = {
    u"", u"onze", u"doze", u"treze", u"quatorze", u"quinze", u"dezesseis", u"dezessete",
    u"dezoito", u"dezenove"};

// The four words in setCurrency order; the function-local static is built once, on first use.
const QStringList &defaultCurrency()
{
    static const QStringList words{QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
                                   QStringLiteral("centavos")};
    return words;
}

// A currency word of the list, or the default word where a shorter list has none.
QString currencyWord(const QStringList &currency, int index)
{
    // index runs from 0 to 3. The fallback only matters for a caller passing a shorter list to
    // wordsForCents.
    return index < currency.size() ? currency[index] : defaultCurrency()[index];
}

// Larger amounts have no cents in a qint64 (and no words anyway).
constexpr double maxCentsOfValue = 1e16;

constexpr qint64 trillionCents = 1'000'000'000'000LL * 100;

// One group of three digits with its suffix; empty (and no suffix) for zero.
QString groupWords(int n, const QString &singular, const QString &plural)
{
    // n runs from 0 to 999.
    if (n == 0)
        return {};
    const int h = n / 100, t = n / 10 % 10, u = n % 10;
    QStringList words;
    // 100 alone is "cem"; 101 to 199 start with "cento".
    words << (n == 100 ? QStringLiteral("cem") : QString::fromUtf16(hundredWords[h]));
    if (t == 1 && u != 0) {
        words << QString::fromUtf16(teenWords[u]);
    } else {
        words << QString::fromUtf16(tenWords[t]) << QString::fromUtf16(unitWords[u]);
    }
    // Drops the empty words left by zero digits (QString compares null and empty as equal). So 21
    // gives "vinte e um", 115 "cento e quinze" and 100 "cem".
    words.removeAll(QString());
    // n is never 0 here, so the singular serves exactly 1; for example, 2 with " milhão"/"
    // milhões" gives "dois milhões".
    return words.join(QStringLiteral(" e ")) + (n < 2 ? singular : plural);
}

// ", " between a group and the next one when that group has hundreds and more, else " e ".
QString joinerBefore(int group)
{
    // For example, 150 gives ", ", while 200 and 50 give " e ".
    return group >= 100 && group % 100 != 0 ? QStringLiteral(", ") : QStringLiteral(" e ");
}

} // namespace

// m_currency starts with four entries, so setCurrency can assign by index.
TEvExtenso::TEvExtenso() : m_currency(defaultCurrency()) {}

void TEvExtenso::setCurrency(const QStringList &words)
{
    // Overwrites at most four entries and recomputes even for an empty list.
    for (int i = 0; i < qMin(words.size(), 4); ++i)
        m_currency[i] = words[i];
    recompute();
}

void TEvExtenso::setValue(double value)
{
    // An unchanged value is skipped; NaN never compares equal, so it always recomputes.
    if (value == m_value)
        return;
    m_value = value;
    recompute();
}

void TEvExtenso::recompute()
{
    qint64 cents = 0;
    // Amounts centsOf refuses give empty text.
    m_text = centsOf(m_value, cents) ? wordsForCents(cents, m_currency) : QString();
}

bool TEvExtenso::centsOf(double value, qint64 &cents)
{
    // The limit keeps result100 below about 1e18, within qint64.
    if (!std::isfinite(value) || std::fabs(value) >= maxCentsOfValue)
        return false;
    // The shortest decimal text that reads back as the value, so 0.285 rounds as 0.285.
    // The smallest doubles take over 300 places in fixed notation.
    char buffer[400];
    // The magnitude is formatted and the sign applied afterwards, so halves round away from zero.
    // to_chars with no precision writes the shortest text that reads back as the same double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed);
    if (result.ec != std::errc())
        return false;
    const std::string_view text(buffer, result.ptr - buffer);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view()
                                                                      : text.substr(point + 1);
    // Worked example: "0.285" has whole "0" and fraction "285". The digits 2 and 8 give 28, and
    // the third digit 5 rounds it up to 29. "12" has no point, so the result is 1200.
    qint64 result100 = 0;
    for (char c : whole)
        result100 = result100 * 10 + (c - '0');
    for (int i = 0; i < 2; ++i)
        result100 = result100 * 10 + (i < int(fraction.size()) ? fraction[i] - '0' : 0);
    // Only the third decimal is looked at, so 0.2849 gives 28.
    if (fraction.size() > 2 && fraction[2] >= '5')
        ++result100;
    cents = value < 0 ? -result100 : result100;
    return true;
}

QString TEvExtenso::wordsForCents(qint64 cents, const QStringList &currency)
{
    if (cents <= 0 || cents >= trillionCents)
        return {};
    const qint64 whole = cents / 100;
    // For example, 123456789 cents (1.234.567,89) gives b=0, m=1, k=234, u=567 and c=89.
    const int b = int(whole / 1'000'000'000 % 1000), m = int(whole / 1'000'000 % 1000),
              k = int(whole / 1000 % 1000), u = int(whole % 1000), c = int(cents % 100);

    const QString wb = groupWords(b, QStringLiteral(" bilhão"), QStringLiteral(" bilhões"));
    const QString wm = groupWords(m, QStringLiteral(" milhão"), QStringLiteral(" milhões"));
    const QString wk = groupWords(k, QStringLiteral(" mil"), QStringLiteral(" mil"));
    const QString wu = groupWords(u, {}, {});
    const QString wc = groupWords(c, u' ' + currencyWord(currency, 2), u' ' + currencyWord(currency, 3));

    QString text = wb;
    if (!text.isEmpty() && !wm.isEmpty()) {
        if (m >= 100 && m % 100 != 0)
            text += QStringLiteral(", ");
        else
            text += !wk.isEmpty() || !wu.isEmpty() ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    text += wm;
    if (!text.isEmpty()) {
        // With millions or billions and nothing below them, " de" is added ("um milhão de reais").
        // With only units below, the joiner comes later, from joinerBefore(u).
        if (wk.isEmpty() && wu.isEmpty())
            text += QStringLiteral(" de");
        else if (k != 0 && u != 0)
            text += QStringLiteral(", ");
        else if (!wk.isEmpty())
            text += joinerBefore(k);
    }
    text += wk;
    // For example, 1.101 gives "um mil" + ", " + "cento e um", then " reais".
    if (!text.isEmpty() && !wu.isEmpty())
        text += joinerBefore(u);
    text += wu;
    // The unit word follows the whole amount: "real" from 1,00 to 1,99, the plural from 2,00, and
    // none below 1,00.
    if (cents >= 200)
        text += u' ' + currencyWord(currency, 1);
    else if (cents >= 100)
        text += u' ' + currencyWord(currency, 0);
    // For example, 0,50 gives "cinquenta centavos" alone, and 1,05 gives "um real e cinco
    // centavos".
    if (!text.isEmpty() && !wc.isEmpty())
        text += QStringLiteral(" e ");
    return text + wc;
}

} // namespace kivo
