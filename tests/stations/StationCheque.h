#pragma once

#include "ChequeData.h"

#include <QVariantMap>

namespace kivo::test {

// The cheque every station builds for a number on an account: the same number gives the
// same cheque on every station, so stations printing it at once collide on it.
ChequeData stationCheque(const QString &account, int number);

// Its row of IMPCHEQUE.XML, as the print command hands it to the cheque report.
QVariantMap stationChequeFileRow(const ChequeData &data);

// The bank and agency of every station cheque.
inline const QString stationBank = QStringLiteral("001");
inline const QString stationAgency = QStringLiteral("0123-4");

} // namespace kivo::test
