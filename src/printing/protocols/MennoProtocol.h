#pragma once

#include "ChequeData.h"
#include "ChequeFaceFields.h"

#include <QByteArray>

namespace kivo {

// The line that prints a cheque on the Menno check printer.
QByteArray mennoCheque(const ChequeFaceFields &fields);

// The copy of a cheque on the Menno printer.
QByteArray mennoCopy(const ChequeData &data);

// Wraps at `width` columns after a space, tab or hyphen, with CR LF; a word longer than
// the line is not broken. Line breaks already in the text are kept.
QString wrapAtBreaks(const QString &text, int width);

} // namespace kivo
