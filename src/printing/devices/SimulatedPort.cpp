/*
 * Forwards each write to the simulated device, which appends the bytes to this port's .prn file
 * and logs them in the transcript. Only a reference to the device is kept, so the device must
 * outlive the port.
 */
#include "SimulatedPort.h"

#include "SimulatedDevice.h"

namespace kivo {

SimulatedPort::SimulatedPort(SimulatedDevice &device, QString portName)
    : m_device(device), m_portName(std::move(portName))
{
}

void SimulatedPort::write(const QByteArray &bytes)
{
    m_device.recordPortWrite(m_portName, bytes);
}

} // namespace kivo
