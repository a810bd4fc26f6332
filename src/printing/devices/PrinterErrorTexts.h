#pragma once

#include <QString>
#include <optional>

namespace kivo {

// Meaning of an ImpreCheq (SHALTER) return code; unknown codes get the generic text.
QString shalterErrorText(int code);

// Text of a PLUS_UltimoErro code 0..8 of the Chronos library; nothing for other codes.
std::optional<QString> chronosErrorText(int code);

} // namespace kivo
