#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// Writes raw bytes to a named port ("LPT1".."LPT4", "COM1".."COM6") of the station.
// Throws Error with a Portuguese message when the port cannot be opened or written.
class MatrixPortWriter {
public:
    virtual ~MatrixPortWriter() = default;
    virtual void write(const QString &port, const QByteArray &bytes) = 0;
};

} // namespace kivo
