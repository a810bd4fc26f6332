/*
 * Reads the typed amount and date once and writes their texts back from the parsed values, so
 * every later use formats them identically.
 */
#include "PrintRequest.h"

#include "DateText.h"

namespace kivo {

ParsedCheque ParsedCheque::parse(const ChequeData &typed)
{
    ParsedCheque parsed;
    parsed.amount = Money::parse(typed.amountText);
    parsed.date = parseDateText(typed.dateText);
    parsed.data = typed;
    parsed.data.amountText = parsed.amount.format();
    parsed.data.dateText = formatDateText(parsed.date);
    return parsed;
}

} // namespace kivo
