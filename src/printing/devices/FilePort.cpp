#include "FilePort.h"

#include "InputOutputError.h"

namespace kivo {

FilePort::FilePort(const QString &portName, const QString &devicePath) : m_portName(portName), m_file(devicePath)
{
    // Like a text file opened for rewriting: a plain file starts empty, a device is unaffected.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw InputOutputError::onPort(m_portName, m_file.errorString());
}

void FilePort::write(const QByteArray &bytes)
{
    if (m_file.write(bytes) != bytes.size())
        throw InputOutputError::onPort(m_portName, m_file.errorString());
}

} // namespace kivo
