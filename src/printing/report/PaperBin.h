#pragma once

#include <QPrinter>
#include <QString>
#include <optional>

namespace kivo {

// The paper bin stored with a report ("Alimentação por tracion", "Bandeja inferior", ...),
// named as the printer drivers name them, handed to the printer.
class PaperBin {
public:
    // The printer's source for a bin name, by the words drivers use in Portuguese and
    // English; nothing for an empty or unknown name, which leaves the printer's own choice.
    static std::optional<QPrinter::PaperSource> paperSource(const QString &bin);

    // Sets the printer's paper source; on CUPS printers also the matching "InputSlot" option.
    static void apply(const QString &bin, QPrinter &printer);
};

} // namespace kivo
