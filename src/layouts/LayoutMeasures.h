#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kivo {

class CachedTable;

// Measures of a bank's page layout in millimetres, as the built-in tables give them. Index
// 0..6 are the pairs 1..7 (amount, words, payee, city, day, month, year). Page values
// without a value are left as the row has them.
struct LayoutMeasures {
    std::array<double, 7> top{};
    std::array<double, 7> left{};
    std::optional<double> pageHeight;
    std::optional<double> pageWidth;
    std::optional<double> wordsSpacing;

    // The defaults of the layout editor for a bank code: its own for "001", "104" and
    // "341", the general ones (page values unchanged) for any other.
    static LayoutMeasures defaultsFor(const QString &bank);
    // The layout a bank gets when it is enabled in the bank register (page values empty).
    static LayoutMeasures starting();

    // Writes the measures into the current row, which must be in edit or insert mode.
    void applyTo(CachedTable &layout) const;
};

} // namespace kivo
