/*
 * Turns the transfer filter fields into one parameterized SQL query over TRANSFERENCIA, joined to
 * DESCON through the source account. Each filter adds its condition to a SqlConditionList. The
 * number and date builders also receive m_error, which the caller checks before running the query.
 */
#include "TransferSearch.h"

#include "FilterBuilders.h"
#include "SqlCondition.h"


namespace kivo {

TransferSearch::TransferSearch(const Filters &f, const QString &entity)
{
    SqlConditionList conditions;
    // A code that is blank after trimming adds no entity condition; otherwise the trimmed code is
    // bound as an integer, so " 12 " binds 12.
    if (!entity.trimmed().isEmpty())
        conditions.add(QStringLiteral("DESCON.EMPRESA = ?"), {entity.trimmed().toInt()});
    conditions.add(numberEquals(QStringLiteral("TRANSFERENCIA.NTRANSF"), f.number, m_error));
    conditions.add(textEquals(QStringLiteral("TRANSFERENCIA.CHEQN"), f.cheque));
    conditions.add(dateEquals(QStringLiteral("TRANSFERENCIA.DTLAN"), f.date, m_error));
    conditions.add(textEquals(QStringLiteral("TRANSFERENCIA.CONTAORIGEM"), f.sourceAccount));
    conditions.add(textEquals(QStringLiteral("TRANSFERENCIA.CONTADESTINO"), f.targetAccount));
    // All checked types go into a single condition on TIPO.
    conditions.add(DEVOLVE_FILTRO_OU(f.types, QStringLiteral("TRANSFERENCIA.TIPO")));
    // The DESCON join is an inner join, so a transfer whose source account has no DESCON row is
    // never listed, even without an entity filter.
    m_query = {QStringLiteral("SELECT TRANSFERENCIA.NTRANSF, TRANSFERENCIA.DTLAN, TRANSFERENCIA.CONTAORIGEM,"
                              " TRANSFERENCIA.CONTADESTINO, TRANSFERENCIA.VALOR, TRANSFERENCIA.NOME,"
                              " TRANSFERENCIA.TIPO, TRANSFERENCIA.PERCE"
                              " FROM TRANSFERENCIA JOIN DESCON ON DESCON.CONTA = TRANSFERENCIA.CONTAORIGEM")
                   + conditions.whereClause() + QStringLiteral(" ORDER BY TRANSFERENCIA.DTLAN"),
               conditions.values()};
}

} // namespace kivo
