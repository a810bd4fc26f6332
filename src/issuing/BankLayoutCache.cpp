#include "BankLayoutCache.h"

#include "DatabaseError.h"
#include "module/TDM.h"

namespace kivo {

const ChequeLayout &BankLayoutCache::layout(TDM &dm, const QString &bank)
{
    auto found = m_layouts.find(bank);
    if (found == m_layouts.end()) {
        ChequeLayout read;
        try {
            read = ChequeLayout::read(dm.Conexao(), bank);
        } catch (const DatabaseError &) {
        }
        found = m_layouts.insert(bank, read);
    }
    return *found;
}

} // namespace kivo
