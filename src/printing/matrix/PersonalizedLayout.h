#pragma once

#include "MatrixPageFormat.h"

#include <QString>

namespace kivo {

// A bank's row of CHEQUE_PERSONALIZADO with the bank's NOME: the print area and the line
// ("A") and column ("B") of each field of the cheque. A null column reads as 0.
struct PersonalizedLayout {
    QString BANCO;
    QString NOME;
    int QTDL = 0;
    int QTDC = 0;
    QString LPP; // "Seis" for six lines per inch; anything else is eight
    int VLA = 0, VLB = 0;
    int VL1A = 0, VL1B = 0;
    int VL2A = 0, VL2B = 0;
    int FAVORA = 0, FAVORB = 0;
    int CIDADEA = 0, CIDADEB = 0;
    int DIAA = 0, DIAB = 0;
    int MESA = 0, MESB = 0;
    int ANOA = 0, ANOB = 0;
    int DATAA = 0, DATAB = 0;

    // The page the layout prints on, at 10 characters per inch. A row without a usable size
    // (a new row's empty fields) gets the engine's 20 lines by 80 columns.
    MatrixPageFormat pageFormat() const;
};

} // namespace kivo
