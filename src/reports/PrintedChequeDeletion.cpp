/*
 * Confirms and performs the deletion of a printed cheque, which stays in CHEQUE_CONTROLE marked
 * EXCLUIDO 'S' and so drops out of the list's search. question builds the confirmation text from
 * the list's current row. markDeleted borrows the data module's cdsCHEQUE through OneChequeRow,
 * whose destructor puts back the previous statement and parameters even when an exception leaves
 * the method.
 */
#include "PrintedChequeDeletion.h"

#include "CachedTable.h"
#include "ChequeListModel.h"
#include "Money.h"
#include "ledger/ChequeEventLog.h"
#include "module/TDM.h"

#include <QStringList>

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

QString joinedPresent(const QStringList &parts, const QString &separator)
{
    QStringList present;
    // Blank parts are skipped, so a bank without a name shows only its code, with no dangling
    // separator.
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            present << part.trimmed();
    return present.join(separator);
}

} // namespace

QString PrintedChequeDeletion::question(const CachedTable &list)
{
    auto text = [&list](const char *column) { return list.value(QLatin1String(column)).toString(); };
    const QVariant valor = list.value(QStringLiteral("VALOR"));
    const std::pair<const char *, QString> lines[] = {
        {"Cheque", text("CHEQUE")},
        {"Banco", joinedPresent({text("BANCO"), text("NOME")}, QStringLiteral(" - "))},
        {"Agência", text("AGENCIA")},
        {"Conta", text("CONTA")},
        {"Valor", valor.isNull() ? QString() : Money::fromCents(ChequeListModel::cents(valor)).format()},
        {"Favorecido", text("FAVORECIDO")},
    };
    QString out = QStringLiteral("Excluir Cheque Impresso?\n");
    for (const auto &[label, value] : lines)
        if (!value.trimmed().isEmpty())
            out += QStringLiteral("\n%1: %2").arg(QString::fromUtf8(label), value.trimmed());
    return out;
}

void PrintedChequeDeletion::markDeleted(TDM &dm, const QVariant &numero)
{
    OneChequeRow row(dm, numero);
    // With no register row for that NUMERO, nothing changes and no event is recorded.
    if (dm.cdsCHEQUE.isEmpty())
        return;
    dm.cdsCHEQUE.edit();
    dm.cdsCHEQUE.setValue(QStringLiteral("EXCLUIDO"), QStringLiteral("S"));
    dm.cdsCHEQUE.post();
    // The deletion and its event are saved in one transaction: both or neither.
    dm.startTransaction(dm.TD);
    try {
        ChequeEventLog(*dm.activeTransaction, dm.environment()).record(ChequeEventLog::Event::Deleted, numero.toInt());
    } catch (...) {
        // If the event cannot be recorded, the pending change is cancelled before the exception
        // goes on.
        dm.cancel(dm.cdsCHEQUE);
        throw;
    }
    dm.save(dm.cdsCHEQUE);
}

} // namespace kivo
