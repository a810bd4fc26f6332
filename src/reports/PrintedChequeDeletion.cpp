#include "PrintedChequeDeletion.h"

#include "module/TDM.h"

namespace kivo {

namespace {

// cdsCHEQUE of the data module loads one row by NUMERO for the deletion; its statement is
// put back afterwards, as the issuing screen inserts through it.
class OneChequeRow {
public:
    OneChequeRow(TDM &dm, const QVariant &numero)
        : m_dm(dm), m_sql(dm.cdsCHEQUE.sql()), m_params(dm.cdsCHEQUE.params())
    {
        dm.cdsCHEQUE.close();
        dm.cdsCHEQUE.setSql(QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE NUMERO = ?"));
        dm.cdsCHEQUE.setParams({numero});
        dm.open(dm.cdsCHEQUE);
    }
    ~OneChequeRow()
    {
        m_dm.cdsCHEQUE.close();
        m_dm.cdsCHEQUE.setSql(m_sql);
        m_dm.cdsCHEQUE.setParams(m_params);
    }
    OneChequeRow(const OneChequeRow &) = delete;
    OneChequeRow &operator=(const OneChequeRow &) = delete;

private:
    TDM &m_dm;
    QString m_sql;
    QVariantList m_params;
};

} // namespace

void PrintedChequeDeletion::markDeleted(TDM &dm, const QVariant &numero)
{
    OneChequeRow row(dm, numero);
    if (dm.cdsCHEQUE.isEmpty())
        return;
    dm.cdsCHEQUE.edit();
    dm.cdsCHEQUE.setValue(QStringLiteral("EXCLUIDO"), QStringLiteral("S"));
    dm.cdsCHEQUE.post();
    dm.save(dm.cdsCHEQUE);
}

} // namespace kivo
