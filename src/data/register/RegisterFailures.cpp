/*
 * Sorts database errors met while recording a cheque by their status codes. It also prepares
 * statements on tables that a database not yet upgraded may lack.
 */
#include "RegisterFailures.h"

#include "DatabaseError.h"

#include <ibase.h>

namespace kivo {

bool isLockTimeout(const DatabaseError &error)
{
    return error.hasCode(isc_lock_timeout);
}

bool isConcurrentClaim(const DatabaseError &error)
{
    // An error can carry several codes; a lock timeout is reported by isLockTimeout alone, even
    // when a conflict code comes with it.
    if (isLockTimeout(error))
        return false;
    for (const qint64 code : {isc_unique_key_violation, isc_no_dup, isc_update_conflict,
                              isc_deadlock, isc_lock_conflict})
        if (error.hasCode(code))
            return true;
    return false;
}

bool isMissingObject(const DatabaseError &error)
{
    return error.hasCode(isc_dsql_relation_err) || error.hasCode(isc_no_priv);
}

std::optional<fb::Statement> prepareIfPresent(fb::Transaction &transaction, const QString &sql)
{
    try {
        return fb::Statement(transaction, sql);
    } catch (const DatabaseError &error) {
        // Only a missing or unreachable table yields nothing; any other error from preparing
        // propagates to the caller.
        if (isMissingObject(error))
            return std::nullopt;
        throw;
    }
}

} // namespace kivo
