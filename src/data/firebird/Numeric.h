#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kivo {

// An exact NUMERIC/DECIMAL value: value × 10^scale, scale ≤ 0, as Firebird stores it.
struct Numeric {
    qint64 value = 0;
    int scale = 0;

    // The value at another scale, rounding half away from zero when digits are dropped.
    qint64 rescaled(int targetScale) const;
    qint64 cents() const { return rescaled(-2); }
    double toDouble() const;
    // Plain C form, "-1234.50": digits after the point as many as the scale says.
    QString toString() const;
    // Parses the plain C form ("12", "-0.5", "1234.567"); nothing when it is not a number.
    static std::optional<Numeric> parse(const QString &text);

    friend bool operator==(const Numeric &a, const Numeric &b)
    {
        const int s = qMin(a.scale, b.scale);
        return a.rescaled(s) == b.rescaled(s);
    }
};

} // namespace kivo

Q_DECLARE_METATYPE(kivo::Numeric)
