#pragma once

#include <QByteArray>

namespace kivo {

// A device opened for writing raw bytes ("COM1".."COM6", "LPT1".."LPT4"); closed when destroyed.
class Port {
public:
    virtual ~Port() = default;
    // Throws InputOutputError when the bytes cannot be written.
    virtual void write(const QByteArray &bytes) = 0;
};

} // namespace kivo
