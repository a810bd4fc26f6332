#pragma once

#include "Port.h"
#include "SerialSettings.h"

#include <QSerialPort>

namespace kivo {

// A serial port opened through Qt SerialPort at the given speed and framing.
class SerialDevicePort final : public Port {
public:
    // Throws InputOutputError with the system's message when the port cannot be opened.
    SerialDevicePort(const QString &portName, const QString &devicePath, const SerialSettings &settings);
    void write(const QByteArray &bytes) override;

private:
    [[noreturn]] void fail() const;

    QString m_portName;
    QSerialPort m_port;
};

} // namespace kivo
