/*
 * Derives the start flags from the command line: the first argument must be exactly "ok", and the
 * parsed load's kind decides the issuing screen and payment-order mode.
 */
#include "StartArguments.h"

#include "CommandLineLoad.h"

namespace kivo {

StartArguments StartArguments::read(const QStringList &arguments)
{
    const CommandLineLoad load = CommandLineLoad::parse(arguments);
    StartArguments start;
    start.startedBySuite = arguments.value(0) == QLatin1String("ok");
    start.opensIssuingScreen = load.kind != CommandLineLoad::Kind::Nothing;
    start.forPaymentOrder = load.kind == CommandLineLoad::Kind::OrderLines;
    return start;
}

} // namespace kivo
