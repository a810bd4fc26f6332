#pragma once

#include <QString>
#include <QVariant>

namespace kivo {

// Turns a value into the text a report prints, with the Brazilian separators.
// Number formats are the suite's: sections "positive;negative;zero", '0' a required digit,
// '#' an optional one, ',' asks for thousands separators, '.' marks the decimals
// ("#,0.00;-#,0.00" prints -1234.5 as "-1.234,50"). Date formats use dd, mm, yyyy, hh, nn, ss.
// Without a format: dates dd/mm/yyyy, numbers with a decimal comma, texts as they are.
QString formatValue(const QVariant &value, const QString &format);

} // namespace kivo
