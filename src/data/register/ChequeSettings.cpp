/*
 * Reads the cheque switches from CADCLI and maps CHEQUE_COPIA onto a copy mode.
 */
#include "ChequeSettings.h"

#include "firebird/Attachment.h"
#include "firebird/Statement.h"

namespace kivo {

ChequeSettings::CopyMode ChequeSettings::copyMode() const
{
    // Anything other than "P" or "S", empty included, gives None.
    if (copy == u"P")
        return CopyMode::Ask;
    if (copy == u"S")
        return CopyMode::Always;
    return CopyMode::None;
}

ChequeSettings ChequeSettings::read(fb::Attachment &attachment)
{
    // A read-only committed transaction of its own, committed once the row is read.
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const ChequeSettings settings = read(transaction);
    transaction.commit();
    return settings;
}

ChequeSettings ChequeSettings::read(fb::Transaction &transaction)
{
    const auto rows = fb::queryRows(transaction,
                                    QStringLiteral("SELECT CHEQUE_SALVA, CHEQUE_COPIA FROM CADCLI"));
    // Without a CADCLI row the settings are empty: nothing is recorded and the copy mode is None.
    // With several rows, only the first counts.
    if (rows.empty())
        return {};
    return {rows.front().value(0).toString(), rows.front().value(1).toString()};
}

} // namespace kivo
