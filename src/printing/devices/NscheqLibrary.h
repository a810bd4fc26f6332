#pragma once

#include <QString>

namespace kivo {

// nscheq.dll: serial port choice of the cheque printers and the ELGIN endorsement lines.
class NscheqLibrary {
public:
    virtual ~NscheqLibrary() = default;
    // '0' COM1, '1' COM2, '2' COM3, '5' any other port.
    virtual int NSCheq_ChangePort(char code) = 0;
    virtual int cmdsSendEndosso(const QString &line) = 0;
};

} // namespace kivo
