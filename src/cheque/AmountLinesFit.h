#pragma once

#include "TextRoutines.h"

#include <optional>

namespace kivo {

// In Brazil the amount in words prevails over the figures: a cheque whose words lose their
// end is worth less than its figure. So the words are either printed whole on the cheque's
// two lines or not printed at all.

// How many characters each of the two printed lines of the amount in words holds.
struct AmountLinesRoom {
    int line1 = 0;
    int line2 = 0;
};

// Who lays the words over the two lines.
enum class AmountLinesWrap {
    // The printer writes them itself: its first line takes as many words as it holds.
    FirstLineFull,
    // The program chooses: the usual wrap at 50 characters when it fits the room, else the
    // split that fills each line least (a page report then keeps its letters largest).
    Balanced,
};

// The whole words on two lines that each fit their room, or nothing when no split does.
// The second line is empty when the words fit on the first.
std::optional<AmountLines> fitAmountLines(const QString &words, AmountLinesRoom room, AmountLinesWrap wrap);

} // namespace kivo
