/*
 * Opens a serial device write-only through Qt SerialPort, sets its speed and framing, and writes
 * raw bytes synchronously. Every failure, from opening through configuring to writing, throws
 * InputOutputError carrying the port name and Qt's error text.
 */
#include "SerialDevicePort.h"

#include "InputOutputError.h"

namespace kivo {

namespace {

// Serial writes block the interface thread like the makers' libraries do; a device that
// takes longer than this to accept bytes is reported as failed.
constexpr int WriteTimeoutMs = 10000;

// Any letter other than 'E' or 'O' gives no parity, and that includes 'N' and any unexpected
// letter.
QSerialPort::Parity parityOf(char parity)
{
    switch (parity) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    default: return QSerialPort::NoParity;
    }
}

} // namespace

SerialDevicePort::SerialDevicePort(const QString &portName, const QString &devicePath,
                                   const SerialSettings &settings)
    : m_portName(portName)
{
    m_port.setPortName(devicePath);
    if (!m_port.open(QIODevice::WriteOnly))
        fail();
    // The && chain stops at the first setter that fails, and the later ones are not tried. Any
    // stop-bit count other than 2 becomes one stop bit.
    const bool configured = m_port.setBaudRate(settings.baudRate)
                            && m_port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits))
                            && m_port.setParity(parityOf(settings.parity))
                            && m_port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
                            && m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured)
        fail();
}

void SerialDevicePort::write(const QByteArray &bytes)
{
    // A short write counts as failure. The loop then waits until no bytes are left to write, so
    // write returns only once everything has gone out, or throws after a 10-second stall.
    if (m_port.write(bytes) != bytes.size())
        fail();
    while (m_port.bytesToWrite() > 0)
        if (!m_port.waitForBytesWritten(WriteTimeoutMs))
            fail();
}

// It always throws, which is why callers need no code after calling it.
void SerialDevicePort::fail() const
{
    throw InputOutputError::onPort(m_portName, m_port.errorString());
}

} // namespace kivo
