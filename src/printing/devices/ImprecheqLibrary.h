#pragma once

#include <QString>

namespace kivo {

// Imprecheq.dll, the ELGIN cheque printer. Each call returns the channel value to pass
// to the next one, 0 on failure.
class ImprecheqLibrary {
public:
    virtual ~ImprecheqLibrary() = default;
    virtual int Imprecheq_Abre(int port) = 0;
    virtual int Imprecheq_CampoCheque(int channel, int field, const QString &text) = 0;
    virtual int Imprecheq_ImprimeCheque(int channel) = 0;
    virtual int Imprecheq_Fecha(int channel) = 0;
};

} // namespace kivo
