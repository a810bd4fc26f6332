#pragma once

#include <QString>

namespace kivo {

// CHRON32.DLL, the Chronos and Sotomaq cheque printers. The first argument is the
// port number 1..6, which also names the open channel; 0 is the failure result.
class ChronosLibrary {
public:
    virtual ~ChronosLibrary() = default;
    virtual int PLUS_AbreEx(int port, int speed, int parity, int dataBits, int stopBits) = 0;
    virtual int PLUS_Abre(int port) = 0;
    virtual int PLUS_ProgramaBancos(int port, int bank, const QString &bankName) = 0;
    virtual int PLUS_CampoCheque(int port, int field, const QString &text) = 0;
    virtual int PLUS_ImprimeCheque(int port) = 0;
    virtual int PLUS_EnviaBloco(int port, const QString &block) = 0;
    virtual int PLUS_Ejeta(int port) = 0;
    virtual int PLUS_Fecha(int port) = 0;
    // Error code 0..8 of the last operation.
    virtual int PLUS_UltimoErro(int port) = 0;
};

} // namespace kivo
