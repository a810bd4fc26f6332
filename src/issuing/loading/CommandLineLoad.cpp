/*
 * Parses the command line into what to load, and converts the document to a whole number.
 */
#include "CommandLineLoad.h"

#include "Error.h"

namespace kivo {

CommandLineLoad CommandLineLoad::parse(const QStringList &arguments)
{
    // QStringList::value gives an empty string past the end, so missing arguments yield Nothing.
    // The word is case-insensitive: "baixa 12" gives OrderLines with document "12".
    const QString load = arguments.value(1).trimmed().toUpper();
    CommandLineLoad parsed;
    parsed.document = arguments.value(2).trimmed();
    // An unknown word returns a default value, discarding the document read above.
    if (load == QLatin1String("BAIXA"))
        parsed.kind = Kind::OrderLines;
    else if (load == QLatin1String("TRANSF"))
        parsed.kind = Kind::Transfer;
    else if (load == QLatin1String("RECEITA"))
        parsed.kind = Kind::RevenueEntry;
    else
        return {};
    return parsed;
}

int CommandLineLoad::number() const
{
    bool isNumber = false;
    const int value = document.toInt(&isNumber);
    // Transfers also get the payment-order message; only RevenueEntry has its own.
    if (!isNumber)
        throw ConversionError(kind == Kind::RevenueEntry
                                  ? QStringLiteral("'%1' não é um lançamento de receita válido").arg(document)
                                  : QStringLiteral("'%1' não é uma ordem de pagamento válida").arg(document));
    return value;
}

} // namespace kivo
