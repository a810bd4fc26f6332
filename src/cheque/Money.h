#pragma once

#include <QString>
#include <QtGlobal>

namespace kivo {

// An exact amount of money in cents, read from and written as Brazilian text
// ("1.234,56": "." separates thousands, "," the decimals).
class Money {
public:
    Money() = default;
    static Money fromCents(qint64 cents) { return Money(cents); }

    // Text as typed: every "." is removed and the rest read with the decimal comma
    // (a leading sign allowed; more than two decimals round half away from zero).
    // Throws ConversionError for anything else, the empty text included.
    static Money parse(const QString &text);

    qint64 cents() const { return m_cents; }
    // Only for columns and components declared floating point.
    double toDouble() const { return double(m_cents) / 100.0; }
    // "1.234,56", "-0,50".
    QString format() const;

    friend bool operator==(Money, Money) = default;
    friend auto operator<=>(Money, Money) = default;

private:
    explicit Money(qint64 cents) : m_cents(cents) {}
    qint64 m_cents = 0;
};

} // namespace kivo
