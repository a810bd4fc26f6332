#pragma once

#include "PertoChekSerialLibrary.h"

#include <QHash>
#include <QSerialPort>

namespace kivo {

// The Perto Chek on a serial line driven by the program itself, for stations without the
// maker's pertochekser library (Linux): "[Bibliotecas] pertochekser=porta" in the station file.
// The port name of the settings text ("COM1:4800,N,8,1") is one of the station's ports, opened
// through Qt SerialPort at that speed and framing. Each command goes as its Windows-1252 bytes
// ended by a carriage return; an answer is what the printer sends back up to a carriage return.
class SerialPertoChek final : public PertoChekSerialLibrary {
public:
    static constexpr const char *LibraryWord = "porta";

    explicit SerialPertoChek(QHash<QString, QString> ports) : m_ports(std::move(ports)) {}

    int IniComm(const QString &settings) override;
    int EnvComm(const QString &command) override;
    // The time-out is in milliseconds.
    int RecComm(int timeout, QByteArray &answer) override;
    int EndComm() override;

private:
    QHash<QString, QString> m_ports;
    QSerialPort m_port;
    QByteArray m_received;
};

} // namespace kivo
