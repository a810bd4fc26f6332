#pragma once

#include <QDate>
#include <QString>

namespace kivo {

// Dates as the Brazilian settings write them: "dd/mm/yyyy".
// Throws ConversionError when the text is not a valid date (the empty mask included).
QDate parseDateText(const QString &text);
QString formatDateText(const QDate &date);

} // namespace kivo
