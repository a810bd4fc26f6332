#pragma once

#include <QString>
#include <QStringList>

namespace kivo {

// Amount of money in Portuguese words, in lower case ("um mil, cento e um reais").
// The text is rebuilt when the value or the currency words change, never on reading.
class TEvExtenso {
public:
    TEvExtenso();

    // Unit singular, unit plural, cents singular, cents plural. A shorter list replaces
    // only its first entries; entries after the fourth are ignored.
    void setCurrency(const QStringList &words);
    const QStringList &currency() const { return m_currency; }

    void setValue(double value);
    double value() const { return m_value; }

    const QString &text() const { return m_text; }

    // The words for an amount in cents, with the given currency words (the default word
    // stands in for each one a shorter list lacks); empty for zero,
    // negative amounts and amounts of a trillion or more.
    static QString wordsForCents(qint64 cents, const QStringList &currency);
    // Cents of an amount, rounding a half cent up as decimal text shows it (0.285 -> 29).
    // Nothing for amounts that are not finite or of 1e16 or more.
    static bool centsOf(double value, qint64 &cents);

private:
    void recompute();

    QStringList m_currency;
    double m_value = 0;
    QString m_text;
};

} // namespace kivo
