#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// The suite's character set at the program's boundaries: the database connection and
// the bytes sent to printers. Characters it cannot hold become '?'; the five bytes it leaves
// unused are read as the control characters of the same number and written back as they were.
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

} // namespace kivo
