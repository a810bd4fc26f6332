#pragma once

#include "Money.h"

#include <QString>

namespace kivo {

// Texts shared by the personalised cheque and its test print.

// " #1.234,56# ": the amount framed so nothing can be written before or after it.
QString framedAmount(Money amount);

// The amount in words wrapped at `width`; the second printed line carries the second and
// third lines of the wrap.
struct PersonalizedAmountLines {
    QString line1;
    QString line2;
};
PersonalizedAmountLines personalizedAmountLines(const QString &words, int width);

// The month's long name as the Brazilian settings write it, accents already removed:
// "janeiro" .. "dezembro" ("marco"); empty for any other number.
QString plainLongMonthName(int month);

} // namespace kivo
