#pragma once

#include "Port.h"

#include <QString>

namespace kivo {

class SimulatedDevice;

// A port of the simulated device: its bytes go to the spool folder.
class SimulatedPort final : public Port {
public:
    SimulatedPort(SimulatedDevice &device, QString portName);
    void write(const QByteArray &bytes) override;

private:
    SimulatedDevice &m_device;
    QString m_portName;
};

} // namespace kivo
