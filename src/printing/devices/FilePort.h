#pragma once

#include "Port.h"

#include <QFile>

namespace kivo {

// A parallel port or any device written as a file, in raw bytes.
class FilePort final : public Port {
public:
    // Throws InputOutputError with the system's message when the device cannot be opened.
    FilePort(const QString &portName, const QString &devicePath);
    void write(const QByteArray &bytes) override;

private:
    QString m_portName;
    QFile m_file;
};

} // namespace kivo
