/*
 * Caches each bank's cheque layout by its trimmed code, reading it from the database only on the
 * first request.
 */
#include "BankLayoutCache.h"

#include "DatabaseError.h"
#include "module/TDM.h"

namespace kivo {

const ChequeLayout &BankLayoutCache::layout(TDM &dm, const QString &bank)
{
    const QString code = bank.trimmed();
    auto found = m_layouts.find(code);
    if (found == m_layouts.end()) {
        ChequeLayout read;
        try {
            read = ChequeLayout::read(dm.Conexao(), code);
        } catch (const DatabaseError &) {
        }
        // A failed read is cached too, as the empty layout, until forget drops it.
        found = m_layouts.insert(code, read);
    }
    return *found;
}

} // namespace kivo
