#pragma once

#include "EscPCommandSet.h"

#include <QByteArray>

namespace kivo {

class MatrixPage;

// The bytes that print a matrix page: set-up codes (initialise, line spacing, page length,
// pitch), then each line up to the last one used, blanks for empty cells, bold switched at
// its edges, CR LF after each line, and a form feed at the end.
QByteArray encodeEscP(const MatrixPage &page, const EscPCommandSet &codes);

} // namespace kivo
