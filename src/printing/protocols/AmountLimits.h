#pragma once

#include "Money.h"
#include "PrinterKind.h"

#include <QString>
#include <optional>

namespace kivo {

// The largest amount whose words the cheque can carry (the words stop at the billions).
inline constexpr qint64 largestAmountInWordsCents = 999'999'999'999'99LL;
// The largest amount the Perto Chek value command takes: its amount field is read as a
// 32-bit number of cents.
inline constexpr qint64 largestPertoChekCents = 2'147'483'647LL;

// Why the printer kind cannot print a cheque of that amount, or nothing when it can. A cheque
// is refused before anything is sent, so no leaf is spent and nothing is recorded.
std::optional<QString> amountRefusal(PrinterKind kind, Money amount);

} // namespace kivo
