#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// The suite's character set at the program's boundaries: the database connection and
// the bytes sent to printers. Characters it cannot hold become '?'.
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

} // namespace kivo
