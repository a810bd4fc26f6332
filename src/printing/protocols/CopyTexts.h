#pragma once

#include "ChequeData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kivo {

// The copy and history texts of the Chronos, Sotomaq, Bematech and ELGIN/SHALTER printers.
// Each throws ConversionError for an amount or date that is not valid.

// The Chronos/Sotomaq library copy: 20 lines of 82 characters in one block, without
// line separators, its trailing spaces removed.
QString chronosCopyBlock(const ChequeData &data);

// The Sotomaq copy and history written to the serial port, lines ended by CR LF.
QByteArray sotomaqPortCopy(const ChequeData &data);
QByteArray sotomaqPortHistory(const ChequeData &data);

// The Bematech work lists; BematechSkipMarker gives the next printed line an extra line feed.
inline const QString BematechSkipMarker = QStringLiteral("PULA");
QStringList bematechCopyWorkList(const ChequeData &data);
QStringList bematechHistoryWorkList(const ChequeData &data);
// The reference line that closes the Bematech copy (forCopy) and history.
QString bematechReferenceLine(const ChequeData &data, bool forCopy);

// The endorsement lines of the ELGIN and SHALTER printers; "." alone is an empty line.
QStringList elginCopyLines(const ChequeData &data);
QStringList elginHistoryLines(const ChequeData &data);

} // namespace kivo
