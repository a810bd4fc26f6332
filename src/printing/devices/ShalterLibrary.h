#pragma once

#include <QString>

namespace kivo {

// dll32phi.dll, the ImpreCheq (SHALTER) cheque printer: 0 printed, anything else an error code.
class ShalterLibrary {
public:
    virtual ~ShalterLibrary() = default;
    virtual int ecfChequeDPrint300(int bank, const QString &value, const QString &payee, const QString &city,
                                   const QString &date, const QString &message, const QString &currency,
                                   const QString &currencyPlural) = 0;
};

} // namespace kivo
