/*
 * Configures a cached table over CHEQUE_CONTROLE that opens empty and writes back by NUMERO alone.
 * New rows get NUMERO 0 and the entity the callback returns at that moment. Each inserted row is
 * numbered from GEN_CHEQUES, inside the saving transaction, just before it is applied.
 */
#include "ChequeRegisterTable.h"

#include "CachedTable.h"

namespace kivo {

void ChequeRegisterTable::configure(CachedTable &table, std::function<int()> entityCode)
{
    table.setSql(QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE NUMERO IS NULL"));
    table.setUpdateTable(QStringLiteral("CHEQUE_CONTROLE"));
    table.setKeyColumns({QStringLiteral("NUMERO")});
    table.setUpdateRule(CachedTable::UpdateRule::KeyOnly);
    table.onNewRecord = [entityCode](CachedTable &t) {
        t.setValue(QStringLiteral("NUMERO"), 0);
        t.setValue(QStringLiteral("EMPRESA"), entityCode());
    };
    table.beforeInsertApply = [](CachedTable &t, fb::Transaction &transaction, int row) {
        const QVariant number = fb::queryValue(
            transaction,
            QStringLiteral("select CAST(gen_id(GEN_CHEQUES,1) AS INTEGER)AS CODIGO from RDB$DATABASE"));
        // The row being applied is made current first, so edit and post change that row and not
        // whichever row the cursor was on.
        t.setCurrentRow(row);
        t.edit();
        t.setValue(QStringLiteral("NUMERO"), number);
        t.post();
    };
}

} // namespace kivo
