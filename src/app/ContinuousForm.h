#pragma once

#include <QString>

namespace kivo {

// The continuous-form settings of the station file: sheet height in millimetres, cheques
// per sheet, and the line feeds per cheque derived from them (lines of 3.21 mm).
struct ContinuousForm {
    static constexpr int DefaultHeight = 308;
    static constexpr int DefaultCount = 4;

    int height = 0;
    int count = 0;

    // round(round(height / count) / 3.21), halves to the even number.
    int lineFeeds() const;

    static ContinuousForm read(const QString &stationFile);
    // Writes AlturaForm, QtdChForm and FormsLF together: all three or none.
    void write(const QString &stationFile) const;
    // At start: a station whose height or count is missing or 0 gets 308, 4 and 24.
    static void writeDefaultsWhenMissing(const QString &stationFile);
};

} // namespace kivo
