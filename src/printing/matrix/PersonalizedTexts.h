#pragma once

#include "Money.h"
#include "PersonalizedLayout.h"
#include "ChequeData.h"
#include "TextRoutines.h"
#include "protocols/ChequeFaceLimits.h"

#include <QString>
#include <optional>

namespace kivo {

// Texts shared by the personalised cheque and its test print.

// " #1.234,56# ": the amount framed so nothing can be written before or after it.
QString framedAmount(Money amount);

// The amount in words wrapped at `width`; the second printed line carries every line of the
// wrap after the first, so that no word is lost.
AmountLines personalizedAmountLines(const QString &words, int width);

// The words as the personalised cheque prints them; nothing when a line would run past the
// layout's last column, where the page ends.
std::optional<AmountLines> personalizedWordLines(const QString &words, const PersonalizedLayout &layout);

// The payee and the city that the page cuts at the layout's last column.
QList<CutField> personalizedCutFields(const ChequeData &data, const PersonalizedLayout &layout);

// The month's long name as the Brazilian settings write it, accents already removed:
// "janeiro" .. "dezembro" ("marco"); empty for any other number.
QString plainLongMonthName(int month);

} // namespace kivo
