/*
 * Checks a cheque amount in a fixed order: it must be above zero, then within what the words can
 * carry, then, for the Perto Chek only, within its 32-bit value field. The first check that fails
 * gives the clerk's message in Portuguese, with the amounts formatted.
 */
#include "AmountLimits.h"

namespace kivo {

std::optional<QString> amountRefusal(PrinterKind kind, Money amount)
{
    // Zero and negative amounts are both refused by this one check.
    if (amount.cents() <= 0)
        return QStringLiteral("O valor do cheque (%1) deve ser maior que zero.").arg(amount.format());
    if (amount.cents() > largestAmountInWordsCents)
        return QStringLiteral("O valor do cheque (%1) é maior que o maior valor que pode ser escrito por "
                              "extenso (%2). Nada foi impresso.")
            .arg(amount.format(), Money::fromCents(largestAmountInWordsCents).format());
    // The Perto Chek limit (about 21 million) is far below the words limit, so a Perto Chek amount
    // over the words limit gets the words message, because that check comes first.
    if (kind == PrinterKind::PertoChek && amount.cents() > largestPertoChekCents)
        return QStringLiteral("O valor do cheque (%1) é maior que o maior valor aceito pela impressora "
                              "PertoChek (%2). Nada foi impresso.")
            .arg(amount.format(), Money::fromCents(largestPertoChekCents).format());
    return std::nullopt;
}

} // namespace kivo
