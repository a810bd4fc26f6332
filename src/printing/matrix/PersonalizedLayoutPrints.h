#pragma once

#include "PersonalizedLayout.h"

#include <optional>

namespace kivo {

class Clock;
class MatrixSink;
class Prompt;

// The two prints of the personalised layouts screen, both shown in the engine's preview.

// A sample cheque of 1.000,00 dated today at the places of the layout being edited.
// Without a layout it only says so and returns false.
bool printPersonalizedTestCheque(const std::optional<PersonalizedLayout> &layout, const Clock &clock,
                                 Prompt &prompt, MatrixSink &sink);

// A page that numbers the printer's lines and columns, to measure a cheque form against:
// 18 lines of 80 columns at six lines per inch, whatever the layout.
void printPersonalizedGuidePage(Prompt &prompt, MatrixSink &sink);

} // namespace kivo
