#pragma once

#include "ChequeData.h"
#include "matrix/PersonalizedLayout.h"

#include <QString>

namespace kivo::test {

// The text as a line shows it when placed at `column` (counted from 1).
inline QString at(int column, const QString &text)
{
    return QString(column - 1, u' ') + text;
}

// A payment-order cheque with accents where the printers must drop them.
inline ChequeData sampleCheque()
{
    ChequeData data;
    data.sourceKind = SourceKind::PaymentOrder;
    data.bankCode = QStringLiteral("001");
    data.agency = QStringLiteral("0123-4");
    data.account = QStringLiteral("1234-5");
    data.chequeNumber = QStringLiteral("850001");
    data.amountText = QStringLiteral("1.234,56");
    data.payee = QStringLiteral("José da Conceição");
    data.city = QStringLiteral("SÃO PAULO");
    data.dateText = QStringLiteral("05/03/2024");
    data.history = QStringLiteral("PAGAMENTO DA NOTA 123\r\n\tsegunda linha\r\nterceira");
    return data;
}

// The personalised layout that the test fixture stores for bank 001.
inline PersonalizedLayout fixtureLayout()
{
    PersonalizedLayout row;
    row.BANCO = QStringLiteral("001");
    row.QTDL = 20;
    row.QTDC = 80;
    row.LPP = QStringLiteral("Seis");
    row.VLA = 2, row.VLB = 60;
    row.VL1A = 4, row.VL1B = 12;
    row.VL2A = 5, row.VL2B = 2;
    row.FAVORA = 7, row.FAVORB = 4;
    row.CIDADEA = 9, row.CIDADEB = 30;
    row.DIAA = 9, row.DIAB = 45;
    row.MESA = 9, row.MESB = 50;
    row.ANOA = 9, row.ANOB = 68;
    row.DATAA = 1, row.DATAB = 1;
    return row;
}

} // namespace kivo::test
