#include "StartArguments.h"

namespace kivo {

StartArguments StartArguments::read(const QStringList &arguments)
{
    const QString mode = arguments.value(1).trimmed().toUpper();
    StartArguments start;
    start.startedBySuite = arguments.value(0) == QLatin1String("ok");
    start.opensIssuingScreen =
        mode == QLatin1String("BAIXA") || mode == QLatin1String("TRANSF") || mode == QLatin1String("RECEITA");
    start.forPaymentOrder = mode == QLatin1String("BAIXA");
    return start;
}

} // namespace kivo
