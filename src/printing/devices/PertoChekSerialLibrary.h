#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// pertochekser.dll, the Perto Chek on a serial port.
class PertoChekSerialLibrary {
public:
    virtual ~PertoChekSerialLibrary() = default;
    // Port name and settings, e.g. "COM1:4800,N,8,1"; the low byte of the result is 0 on failure.
    virtual int IniComm(const QString &settings) = 0;
    virtual int EnvComm(const QString &command) = 0;
    // Waits up to the time-out for an answer (at most 255 bytes); nonzero when one arrived.
    virtual int RecComm(int timeout, QByteArray &answer) = 0;
    virtual int EndComm() = 0;
};

} // namespace kivo
