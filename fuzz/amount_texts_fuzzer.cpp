// Amounts as typed, stored and spelt: digits kept from any text, the money parser, and the
// amount in words for any number of cents, value and currency words.
#include "Error.h"
#include "FuzzInput.h"
#include "Money.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"

using namespace kivo;

namespace {

// Digits, at most one separator, and a sign only in front.
bool onlyNumber(const QString &kept, QChar separator)
{
    int separators = 0;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c == separator)
            ++separators;
        else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && i == 0)
            continue;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return separators <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const int width = 1 + input.byte() % 100;
    const qint64 cents = input.value<qint64>();
    const double amount = input.value<double>();
    QStringList currency;
    for (int i = input.byte() % 6; i > 0; --i)
        currency.append(input.text(20));
    const QString typed = QString::fromUtf8(input.rest());

    KIVO_FUZZ_CHECK(onlyNumber(SomenteNumeros(typed), QLatin1Char(',')));
    KIVO_FUZZ_CHECK(onlyNumber(SomenteNumeros(typed, QLatin1Char('.')), QLatin1Char('.')));

    try {
        const Money money = Money::parse(typed);
        KIVO_FUZZ_CHECK(Money::parse(money.format()) == money);
    } catch (const ConversionError &) {
    }

    static const QStringList reais = TEvExtenso().currency();
    const QString words = TEvExtenso::wordsForCents(cents, reais);
    KIVO_FUZZ_CHECK(words.isEmpty() == (cents <= 0 || cents >= 100'000'000'000'000));
    amountLines(words, width);
    TEvExtenso::wordsForCents(cents, currency);

    TEvExtenso extenso;
    extenso.setCurrency(currency);
    extenso.setValue(amount);
    qint64 amountCents = 0;
    TEvExtenso::centsOf(amount, amountCents);
    return 0;
}
