/*
 * Drives a Perto Chek over a serial line. IniComm parses "PORT:speed,parity,bits,stop" and opens
 * the station's device for that port, and EnvComm sends one command ended by a carriage return.
 * RecComm collects bytes until a carriage return arrives, and EndComm closes the port. Received
 * bytes build up in m_received across calls, so RecComm can return one answer and keep the rest
 * for the next call. Every call returns 1 on success and 0 on failure.
 */
#include "SerialPertoChek.h"

#include "Windows1252.h"

#include <QDeadlineTimer>

namespace kivo {

namespace {

constexpr char EndOfMessage = '\r';
constexpr int WriteTimeoutMs = 2000;
// An answer longer than this is cut to 255 bytes, matching the limit of the library interface.
constexpr qsizetype AnswerArea = 255;

QSerialPort::Parity parityOf(const QString &parity)
{
    if (parity == QLatin1String("E"))
        return QSerialPort::EvenParity;
    if (parity == QLatin1String("O"))
        return QSerialPort::OddParity;
    return QSerialPort::NoParity;
}

} // namespace

int SerialPertoChek::IniComm(const QString &settings)
{
    // Any port already open is closed first, so a second IniComm reopens the port instead of
    // failing on an open one.
    EndComm();
    // Example: "COM1:4800,N,8,1" gives port name "COM1", which is looked up in m_ports for the
    // device path, and framing {"4800","N","8","1"}.
    const QString portName = settings.section(u':', 0, 0).trimmed().toUpper();
    const QStringList framing = settings.section(u':', 1).split(u',');
    const auto device = m_ports.constFind(portName);
    // Returns 0 without opening anything when the name does not start with COM, when it is not one
    // of the station's ports, or when the framing does not have exactly four parts.
    if (!portName.startsWith(QLatin1String("COM")) || device == m_ports.constEnd() || framing.size() != 4)
        return 0;
    m_port.setPortName(*device);
    if (!m_port.open(QIODevice::ReadWrite))
        return 0;
    const bool configured = m_port.setBaudRate(framing[0].toInt())
                            && m_port.setParity(parityOf(framing[1].trimmed().toUpper()))
                            && m_port.setDataBits(static_cast<QSerialPort::DataBits>(framing[2].toInt()))
                            && m_port.setStopBits(framing[3].toInt() == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
                            && m_port.setFlowControl(QSerialPort::NoFlowControl);
    // After a failed setting the port is closed again, so a later EnvComm finds it closed and
    // returns 0.
    if (!configured) {
        m_port.close();
        return 0;
    }
    return 1;
}

int SerialPertoChek::EnvComm(const QString &command)
{
    if (!m_port.isOpen())
        return 0;
    // An answer left from an earlier command is not the answer to this one.
    m_port.clear(QSerialPort::Input);
    m_received.clear();
    const QByteArray bytes = toWindows1252(command) + EndOfMessage;
    if (m_port.write(bytes) != bytes.size())
        return 0;
    // Waits until the driver has sent every byte, allowing up to 2 seconds for each wait. A stall
    // returns 0.
    while (m_port.bytesToWrite() > 0)
        if (!m_port.waitForBytesWritten(WriteTimeoutMs))
            return 0;
    return 1;
}

int SerialPertoChek::RecComm(int timeout, QByteArray &answer)
{
    answer.clear();
    if (!m_port.isOpen())
        return 0;
    // Bytes that have already arrived are read before any waiting, so an answer that is already
    // complete returns at once.
    const QDeadlineTimer deadline(timeout);
    m_received += m_port.readAll();
    // Each wait gets only the time left before the deadline, so the whole call stays within the
    // timeout. Bytes after the first carriage return stay buffered.
    while (!m_received.contains(EndOfMessage) && !deadline.hasExpired()) {
        if (m_port.waitForReadyRead(int(deadline.remainingTime())))
            m_received += m_port.readAll();
    }
    const qsizetype end = m_received.indexOf(EndOfMessage);
    if (end < 0)
        return 0;
    // Example: a buffer of "OK\rNEXT" gives the answer "OK" and leaves "NEXT" for the next
    // RecComm. The carriage return is dropped. For a longer line only the first 255 bytes are
    // returned, but the whole line is removed.
    answer = m_received.left(std::min(end, AnswerArea));
    m_received.remove(0, end + 1);
    return 1;
}

int SerialPertoChek::EndComm()
{
    // Returns 0 when nothing was open. IniComm calls this first and ignores that result.
    if (!m_port.isOpen())
        return 0;
    m_port.close();
    m_received.clear();
    return 1;
}

} // namespace kivo
