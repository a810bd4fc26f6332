/*
 * Builds the SQL text and bound values for the account lookup over DESCON, and two counts that
 * check whether a link group or link code prefix exists. Each method collects its conditions in a
 * SqlConditionList, then appends that list's where clause to a fixed select and pairs it with the
 * list's values, so placeholders and values stay in the same order. The filter conditions come
 * from the FilterBuilders functions; the entity restriction is shared by the initial list and the
 * search.
 */
#include "AccountSearch.h"

#include "FilterBuilders.h"
#include "SqlCondition.h"

namespace kivo {

namespace {
const QString allAccounts = QStringLiteral("SELECT * FROM DESCON");

// The entity is bound as an exact match; with no entity nothing is added, so accounts of every
// entity are selected.
void addEntity(SqlConditionList &conditions, std::optional<int> entity)
{
    if (entity)
        conditions.add(QStringLiteral("DESCON.EMPRESA = ?"), {*entity});
}
} // namespace

LookupQuery AccountSearch::initialList(std::optional<int> entity)
{
    SqlConditionList conditions;
    addEntity(conditions, entity);
    return {allAccounts + conditions.whereClause(), conditions.values()};
}

LookupQuery AccountSearch::search(const Filters &f, std::optional<int> entity)
{
    SqlConditionList conditions;
    addEntity(conditions, entity);
    // A fixed entity is matched exactly above: its code as a prefix would also find others.
    if (!entity)
        conditions.add(PESQUISA(QStringLiteral("CAST(DESCON.EMPRESA AS VARCHAR(11))"), f.entity));
    conditions.add(PESQUISA(QStringLiteral("DESCON.CONTA"), f.account));
    conditions.add(PESQUISA(QStringLiteral("DESCON.CONTAC"), f.fullAccount));
    conditions.add(PESQUISA(QStringLiteral("DESCON.RECUR"), f.resource));
    conditions.add(textEquals(QStringLiteral("DESCON.BANCO"), f.bank));
    conditions.add(DEVOLVE_FILTRO_OU(f.types, QStringLiteral("DESCON.TIPO")));
    // Blank link fields are skipped because a blank text would still give the pattern "%", which
    // drops rows whose column is NULL. The text goes in untrimmed, so "12 " becomes "12_%".
    if (!f.linkGroup.trimmed().isEmpty())
        conditions.add(maskedPrefix(QStringLiteral("DESCON.VINGRUPO"), f.linkGroup));
    if (!f.linkCode.trimmed().isEmpty())
        conditions.add(maskedPrefix(QStringLiteral("DESCON.VINCODIGO"), f.linkCode));
    // Trimmed first, so "3211 " gives "3211%" rather than demanding a fifth character.
    if (!f.balance.trimmed().isEmpty())
        conditions.add(likePrefix(QStringLiteral("DESCON.BALCO"), f.balance.trimmed()));
    // Situation::All adds no condition, so open and closed accounts are both listed.
    if (f.situation == Situation::Open)
        conditions.add(QStringLiteral("DESCON.DATA_ENCERRA IS NULL"));
    else if (f.situation == Situation::Closed)
        conditions.add(QStringLiteral("DESCON.DATA_ENCERRA IS NOT NULL"));
    return {allAccounts + conditions.whereClause() + QStringLiteral(" ORDER BY DESCON.RECUR"), conditions.values()};
}

LookupQuery AccountSearch::linkGroupCount(const QString &group)
{
    // The prefix condition is always present, so WHERE is written directly; a count above zero
    // means a match exists.
    const SqlCondition prefix = maskedPrefix(QStringLiteral("VINGRUPO"), group);
    return {QStringLiteral("SELECT COUNT(*) FROM VINGRUPO WHERE ") + prefix.text, prefix.values};
}

LookupQuery AccountSearch::linkCodeCount(const QString &group, const QString &code)
{
    SqlConditionList conditions;
    conditions.add(maskedPrefix(QStringLiteral("VINGRUPO"), group));
    conditions.add(maskedPrefix(QStringLiteral("VINCODIGO"), code));
    return {QStringLiteral("SELECT COUNT(*) FROM VINCODIGO") + conditions.whereClause(), conditions.values()};
}

} // namespace kivo
