#pragma once

#include <QString>

namespace kivo {

// What a matrix printer can print of a text, one character for one: accented letters
// lose their accents (ç to c, º to o), control characters become blanks so that no text can
// carry a printer command, and anything else outside plain ASCII becomes '?'.
QString matrixPrintable(QStringView text);

} // namespace kivo
