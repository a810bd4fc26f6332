#pragma once

#include "PersonalizedLayout.h"

#include <functional>
#include <optional>

namespace kivo {

class MatrixSink;
class Prompt;
struct ChequeData;
struct PrinterOptions;

enum class PersonalizedOutcome {
    Printed,
    Cancelled,     // the preview was closed without printing
    MissingBank,   // the caller puts the focus on edBanco
    MissingLayout, // the bank has no personalised layout
};

using PersonalizedLayoutFinder = std::function<std::optional<PersonalizedLayout>(const QString &bank)>;

// Prints the cheque on the matrix printer at the places of the bank's personalised layout,
// previewed first when chVis is ticked. A blank or malformed amount throws ConversionError
// before any job is opened.
PersonalizedOutcome IMPRIMIR_PERSONALIZADO(const ChequeData &data, const PrinterOptions &options,
                                           const PersonalizedLayoutFinder &findLayout, Prompt &prompt,
                                           MatrixSink &sink);

} // namespace kivo
