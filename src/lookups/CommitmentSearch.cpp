#include "CommitmentSearch.h"

#include "FilterBuilders.h"


namespace kivo {

namespace {
const QString joins = QStringLiteral(
    " FROM DESPES"
    " LEFT JOIN DESSUB ON DESSUB.PKEMP = DESPES.PKEMP"
    " LEFT JOIN SUBORD ON SUBORD.PKEMP = DESSUB.PKEMP AND SUBORD.NUMSUB = DESSUB.NUMSUB"
    " LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF"
    " LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA");

// An amount of the listed row: a parcel's own, its NULL counting as zero; the commitment's
// own only when it has no parcels (COALESCE would take the whole commitment's deduction
// for a parcel whose deduction is NULL).
QString amount(const char *column)
{
    return QStringLiteral("CASE WHEN DESSUB.PKEMP IS NULL THEN DESPES.%1 ELSE COALESCE(DESSUB.%1, 0) END")
        .arg(QLatin1String(column));
}

// A commitment without parcels is listed with its own date, value, deduction, annulment
// and payment; a parcel with its own.
const QString listColumns =
    QStringLiteral("SELECT DESPES.SUBEM, DESPES.NEMPG, DESSUB.NUMLIQ, DESSUB.NUMSUB,"
                   " COALESCE(DESSUB.PKEMP, DESPES.PKEMP) AS PKEMP, DESSUB.NUMSUBA, ")
    + amount("ANULA") + QStringLiteral(" AS ANULA, DESSUB.VENCI, DESPES.TPEM, DESPES.PROC,"
                                       " DESPES.FICHA, COALESCE(DESSUB.DATAE, DESPES.DATAE) AS DATAE, DESFOR.NOME, ")
    + amount("VADEM") + QStringLiteral(" AS VADEM, DESSUB.DTPAG, ") + amount("VAPAG")
    + QStringLiteral(" AS VAPAG, DESDIS.CODLO, DESDIS.CFPRO, DESPES.CATEC, ") + amount("DESCO")
    + QStringLiteral(" AS DESCO, DESDIS.BALCO, DESDIS.EXTRA,"
                     " DESPES.CODIF, DESDIS.EMPRESA, SUBORD.ORDPG, SUBORD.COMP, DESPES.PRODU");

// Sums of the rows listed: a commitment with parcels counts once through its parcels.
const QString totalColumns = QStringLiteral("SELECT CAST(COUNT(DESPES.NEMPG) AS INTEGER) AS ENCONTRADOS, SUM(")
                           + amount("VADEM") + QStringLiteral(") AS VADEM, SUM(") + amount("VAPAG")
                           + QStringLiteral(") AS VAPAG");
} // namespace

CommitmentSearch::CommitmentSearch(const Filters &f, std::optional<int> entity)
{
    SqlConditionList conditions;
    if (entity)
        conditions.add(QStringLiteral("DESDIS.EMPRESA = ?"), {*entity});
    conditions.add(amount("VADEM") + QStringLiteral(" > 0"));

    conditions.add(numberEquals(QStringLiteral("DESPES.NEMPG"), f.number, m_error));
    conditions.add(numberEquals(QStringLiteral("DESSUB.NUMSUB"), f.parcel, m_error));
    conditions.add(textEquals(QStringLiteral("DESPES.PROC"), f.process));
    conditions.add(dateEquals(QStringLiteral("DESPES.DATAE"), f.date, m_error));
    conditions.add(numberEquals(QStringLiteral("DESPES.FICHA"), f.ficha, m_error));
    if (!f.local.trimmed().isEmpty())
        conditions.add(maskedPrefix(QStringLiteral("DESDIS.CODLO"), f.local.trimmed()));
    if (!isBlankMask(f.functional))
        conditions.add(maskedPrefix(QStringLiteral("DESDIS.CFPRO"), f.functional));
    if (!isBlankMask(f.category))
        conditions.add(maskedPrefix(QStringLiteral("DESPES.CATEC"), f.category));
    conditions.add(PESQUISA(QStringLiteral("DESFOR.NOME"), f.supplier));
    conditions.add(textEquals(QStringLiteral("DESPES.TPEM"), f.type));

    SqlConditionList kinds;
    if (f.budgetary)
        kinds.add(QStringLiteral("DESDIS.EXTRA = 'N'"));
    if (f.remainders)
        kinds.add(QStringLiteral("(DESDIS.BALCO LIKE '3211%' AND DESDIS.EXTRA = 'S')"));
    // An extra without balance account is still one of the other extras.
    if (f.otherExtras)
        kinds.add(QStringLiteral("(COALESCE(DESDIS.BALCO, '') NOT LIKE '3211%' AND DESDIS.EXTRA = 'S')"));
    if (!kinds.isEmpty())
        conditions.add(QLatin1Char('(') + kinds.joined(QStringLiteral(" OR ")).text + QLatin1Char(')'));

    m_where = conditions.joined();
}

LookupQuery CommitmentSearch::list() const
{
    return {listColumns + joins + QStringLiteral(" WHERE ") + m_where.text + QStringLiteral(" ORDER BY DESPES.NEMPG, DESSUB.NUMSUB"),
            m_where.values};
}

LookupQuery CommitmentSearch::totals() const
{
    return {totalColumns + joins + QStringLiteral(" WHERE ") + m_where.text, m_where.values};
}

} // namespace kivo
