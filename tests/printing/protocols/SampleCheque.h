/*
 * Builds the fixed commitment cheque that the protocol tests start from. It has an accented payee
 * and city, a two-line history, and commitment, order and revenue numbers. Each test can change
 * one field and compare the result against known output.
 */
#pragma once

#include "ChequeData.h"

namespace kivo::test {

// A commitment cheque with every field the device texts use.
inline ChequeData sampleCheque()
{
    ChequeData data;
    data.sourceKind = SourceKind::Commitment;
    data.bankCode = QStringLiteral("001");
    data.bankName = QStringLiteral("BANCO DO BRASIL");
    data.agency = QStringLiteral("1234-5");
    data.account = QStringLiteral("98765-0");
    data.chequeNumber = QStringLiteral("850001");
    // The amount is typed with a thousands dot and a decimal comma; the tests read it as 123456
    // centavos.
    data.amountText = QStringLiteral("1.234,56");
    data.payee = QStringLiteral("JOSÉ DA CONCEIÇÃO");
    data.city = QStringLiteral("SÃO JOSÉ");
    data.dateText = QStringLiteral("05/01/2025");
    data.history = QStringLiteral("Pagamento de serviços\nreferente a janeiro");
    data.payeeCode = QStringLiteral("321");
    data.commitmentNumber = QStringLiteral("145");
    data.commitmentParcel = QStringLiteral("2");
    data.paymentOrder = QStringLiteral("77");
    data.revenueEntry = QStringLiteral("9");
    return data;
}

} // namespace kivo::test
