/*
 * Builds and runs the issuing screen's read-only SQL over the TDM connection. Each query is a
 * fixed text plus appended conditions, and parameters are positional. Every condition's values are
 * therefore pushed in the same order its placeholders are appended, and entityFilter's entity
 * comes last. rows runs each statement in its own read-only, read-committed transaction and turns
 * every result row into a map keyed by column name. Typed values are normalised before binding.
 * Document numbers go through documentNumber, and a non-number returns empty without a query; text
 * keys go through typedKey. The lookup methods run nothing: they return SQL and parameters as a
 * LookupQuery.
 */
#include "SourceDocuments.h"

#include "OrderCheques.h"

#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"
#include "module/TDM.h"

#include <QDate>

namespace kivo {

NextLeaf SourceDocuments::nextLeaf()
{
    // The leaf reader uses the same connection as these reads.
    return NextLeaf(m_dm.Conexao());
}

namespace {

// DESDIS and DESFOR are inner joins, so a commitment lacking either row is not returned.
const QString commitmentSql = QStringLiteral(
    "SELECT DESPES.VADEM, DESPES.SUBEM, DESPES.CODIF, DESFOR.NOME, DESPES.DESCO, DESPES.ANULA, "
    "DESDIS.EMPRESA FROM DESPES "
    "JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
    "JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
    "WHERE DESPES.NEMPG = CAST(? AS BIGINT)");

// VACHEQUE is the value of the line's cheque; CHAVE_ORDPG and CHEQORD are the line's key.
const QString orderLineColumns = QStringLiteral(
    "ORDPAG.DTPAG, CHEQORD.CHEQORD, CHEQORD.ORDPG AS CHAVE_ORDPG, DESFOR.NOME, ORDPAG.ORDPGSEQ AS ORDPG, "
    "ORDPAG.CODIF, DESCON.BANCO, CHEQORD.CONTA, ORDPAG.VALOR, ORDPAG.DESCO, ORDPAG.ANULA, CHEQORD.CHEQN, "
    "%1 AS VACHEQUE, ORDPAG.PRODU, DESCON.AGENCIA").arg(OrderCheques::value(QStringLiteral("CHEQORD")));

// The cheque lines of an order: every line but the deductions ('DESCON'), a line still
// without its cheque number (CHEQN null) included, as the order-lines list shows them.
const QString chequeLine = QStringLiteral("CHEQORD.CHEQN IS DISTINCT FROM 'DESCON'");

// DESFOR is a left join, so a line with no creditor still comes back, with NOME null. The text
// ends inside WHERE, so callers append " AND ...".
const QString orderLineSql = QStringLiteral("SELECT ") + orderLineColumns + QStringLiteral(
    " FROM ORDPAG "
    "JOIN CHEQORD ON CHEQORD.ORDPG = ORDPAG.ORDPG "
    "LEFT JOIN DESFOR ON DESFOR.CODIF = ORDPAG.CODIF "
    "JOIN DESCON ON DESCON.CONTA = CHEQORD.CONTA "
    "WHERE ") + chequeLine;

// The lookups list cheques: each by its first line, with the cheque's value.
const QString orderLookupSql = QStringLiteral(
    "SELECT ORDPAG.ORDPGSEQ AS ORDPG, CHEQORD.ORDPG AS CHAVE_ORDPG, CHEQORD.CHEQORD, CHEQORD.CONTA, "
    "CHEQORD.CHEQN, CHEQORD.DTLAN, %1 AS VALOR FROM CHEQORD "
    "JOIN ORDPAG ON ORDPAG.ORDPG = CHEQORD.ORDPG "
    "JOIN DESCON ON DESCON.CONTA = CHEQORD.CONTA WHERE %2 AND ")
    .arg(OrderCheques::value(QStringLiteral("CHEQORD")), OrderCheques::isFirstLine(QStringLiteral("CHEQORD"))) + chequeLine;

// No WHERE here: each caller appends its own. BANCOS is a left join, so NBANCO is null when the
// bank is not registered.
const QString transferSql = QStringLiteral(
    "SELECT T.NTRANSF, T.CONTADESTINO, T.CONTAORIGEM, T.DTLAN, T.CHEQN, T.TIPO, T.PERCE, T.NOME, "
    "T.VALOR, DESCON.BANCO, BANCOS.NOME AS NBANCO, DESCON.RECUR, DESCON.AGENCIA "
    "FROM TRANSFERENCIA T "
    "JOIN DESCON ON DESCON.CONTA = T.CONTAORIGEM "
    "LEFT JOIN BANCOS ON BANCOS.BANCO = DESCON.BANCO ");

// "1 = 1" lets every appended condition begin with AND.
const QString transferLookupSql = QStringLiteral(
    "SELECT T.NTRANSF, T.DTLAN, T.CONTAORIGEM, T.CONTADESTINO, T.VALOR, T.NOME, T.TIPO, T.PERCE "
    "FROM TRANSFERENCIA T JOIN DESCON ON DESCON.CONTA = T.CONTAORIGEM WHERE 1 = 1");

// VAREC is negated, so a refund stored as -150.00 reads 150.00.
const QString revenueSql = QStringLiteral(
    "SELECT A.DTLAN, F.NOME, A.NLANC, A.CODIF, C.BANCO, C.AGENCIA, A.CONTA, A.CHEQUE, "
    "A.VAREC * -1 AS VAREC, A.HISTO "
    "FROM RECEIT A "
    "JOIN RECDIS R ON R.FICHA = A.FICHA "
    "JOIN DESFOR F ON F.CODIF = A.CODIF "
    "JOIN DESCON C ON C.CONTA = A.CONTA ");

// A refund is a negative entry of a budgetary revenue line with a creditor.
const QString refundConditions = QStringLiteral(
    "R.EXTRA = 'N' AND SUBSTRING(R.CODRE FROM 1 FOR 2) <> '95' AND A.VAREC < 0 AND A.CODIF > 0");

// The lookup reads only RECEIT and RECDIS; the chosen entry's full row comes from refund().
const QString refundLookupSql = QStringLiteral(
    "SELECT A.NLANC, A.CONTA, A.CHEQUE, A.DTLAN, A.VAREC * -1 AS VAREC "
    "FROM RECEIT A JOIN RECDIS R ON R.FICHA = A.FICHA WHERE ") + refundConditions;

// Cheque numbers of refunds compare as numbers: leading zeros do not count.
const QString refundChequeCondition = QStringLiteral(" AND TRIM(LEADING '0' FROM A.CHEQUE) = CAST(? AS VARCHAR(30))");

// The widest text key the documents and the register hold (cheque numbers, REF_CHAVE1).
constexpr qsizetype widestKey = 30;

// A typed text compared with a key column, bound as CAST(? AS VARCHAR(30)). Longer text
// is no key of any row: it travels as NULL and finds nothing, instead of failing on the
// width of the parameter.
QVariant typedKey(const QString &typed)
{
    // Width is measured after trimming, so "  123 " binds "123".
    const QString key = typed.trimmed();
    return key.size() > widestKey ? QVariant() : QVariant(key);
}

QVariant withoutLeadingZeros(const QString &number)
{
    // Whitespace is trimmed first, then zeros. " 00452" binds "452", which matches a stored "0452"
    // once the SQL strips its own zeros.
    QString text = number.trimmed();
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    return typedKey(text);
}

// A document number as typed: a whole number, or nothing (no document has that number).
// It is bound as CAST(? AS BIGINT), so a number beyond the integer column finds nothing.
std::optional<qlonglong> documentNumber(const QVariant &typed)
{
    bool isNumber = false;
    // toLongLong fails on empty text, decimals, letters and values beyond qlonglong. " 42 " gives
    // 42, while "4.2" or "42a" give nothing.
    const qlonglong number = typed.toString().trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number;
}

} // namespace

QVariant SourceDocuments::entity() const
{
    // An empty or non-numeric code yields 0, the entity under which earlierCheque looks for a
    // station's own cheques.
    return m_dm.EntityCode.trimmed().toInt();
}

QString SourceDocuments::entityFilter(const QString &column, QVariantList &params) const
{
    // Single-entity databases get no condition, and params are left untouched.
    if (!m_dm.MultiEntity)
        return {};
    // The entity is appended after every parameter already in the list. Any condition added after
    // this call must push its own value afterwards.
    params << entity();
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

QList<QVariantMap> SourceDocuments::rows(const QString &sql, const QVariantList &params)
{
    // The transaction is committed only after every row has been read into the list.
    fb::Transaction transaction = m_dm.Conexao().begin(fb::TransactionOptions::readOnlyCommitted());
    fb::Statement statement(transaction, sql);
    statement.execute(params);
    QList<QVariantMap> out;
    while (statement.next()) {
        QVariantMap row;
        for (int c = 0; c < int(statement.columns().size()); ++c)
            row.insert(statement.columns()[std::size_t(c)].name, statement.value(c));
        out.append(row);
    }
    transaction.commit();
    return out;
}

std::optional<QVariantMap> SourceDocuments::firstRow(const QString &sql, const QVariantList &params)
{
    // Every row is read before the first is taken. Which row is first depends on the caller's
    // ORDER BY.
    const QList<QVariantMap> found = rows(sql, params);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<QVariantMap> SourceDocuments::commitments(const QString &typed)
{
    const auto number = documentNumber(typed);
    if (!number)
        return {};
    QVariantList params{*number};
    const QString sql = commitmentSql + entityFilter(QStringLiteral("DESDIS.EMPRESA"), params);
    return rows(sql, params);
}

std::optional<QVariant> SourceDocuments::parcelValue(const QString &commitment, const QString &parcel)
{
    const auto number = documentNumber(commitment);
    const auto parcelNumber = documentNumber(parcel);
    // Both the commitment and the parcel must be whole numbers.
    if (!number || !parcelNumber)
        return std::nullopt;
    // What the parcel's cheque pays, as the lookup computes it: its value less its own
    // deduction and annulment, a NULL counting as zero.
    const auto row = firstRow(QStringLiteral("SELECT DESSUB.VADEM - COALESCE(DESSUB.DESCO, 0) "
                                             "- COALESCE(DESSUB.ANULA, 0) AS LIQUI, DESSUB.PKEMP FROM DESSUB "
                                             "JOIN DESPES ON DESPES.PKEMP = DESSUB.PKEMP "
                                             "WHERE DESPES.NEMPG = CAST(? AS BIGINT) "
                                             "AND DESSUB.NUMSUB = CAST(? AS BIGINT)"),
                              {*number, *parcelNumber});
    if (!row)
        return std::nullopt;
    // For example, VADEM 1000, DESCO 50 and ANULA NULL give LIQUI 950.
    return row->value(QStringLiteral("LIQUI"));
}

int SourceDocuments::chequeLineCount(const QString &orderNumber)
{
    const auto number = documentNumber(orderNumber);
    // A non-numeric order counts zero lines, the same as an order without cheque lines.
    if (!number)
        return 0;
    QVariantList params{*number};
    // Lines still without a cheque number count as lines.
    const QString sql = QStringLiteral("SELECT COUNT(*) AS QUANTOS FROM CHEQORD "
                                       "JOIN DESCON ON DESCON.CONTA = CHEQORD.CONTA "
                                       "JOIN ORDPAG ON ORDPAG.ORDPG = CHEQORD.ORDPG "
                                       "WHERE ORDPAG.ORDPGSEQ = CAST(? AS BIGINT) AND ") + chequeLine
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params);
    const auto row = firstRow(sql, params);
    // COUNT returns one row even when no line matches; the zero fallback applies only when no row
    // comes back.
    return row ? row->value(QStringLiteral("QUANTOS")).toInt() : 0;
}

std::optional<QVariantMap> SourceDocuments::orderLine(const QString &orderNumber)
{
    const auto number = documentNumber(orderNumber);
    if (!number)
        return std::nullopt;
    QVariantList params{*number};
    // The order is matched by its shown number, ORDPGSEQ. Sorting by CHEQORD makes the first row
    // the order's lowest line.
    const QString sql = orderLineSql + QStringLiteral(" AND ORDPAG.ORDPGSEQ = CAST(? AS BIGINT)")
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params)
                      + QStringLiteral(" ORDER BY CHEQORD.CHEQORD");
    return firstRow(sql, params);
}

std::optional<QVariantMap> SourceDocuments::orderLine(const OrderLineKey &key)
{
    // The key binds the line's own columns, CHEQORD.ORDPG and CHEQORD.CHEQORD, without conversion.
    // There is no ORDER BY because the pair is taken as naming one line.
    QVariantList params{key.order, key.line};
    const QString sql = orderLineSql + QStringLiteral(" AND CHEQORD.ORDPG = ? AND CHEQORD.CHEQORD = ?")
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params);
    return firstRow(sql, params);
}

QList<QVariantMap> SourceDocuments::chequesOfNumber(const QString &chequeNumber)
{
    QVariantList params{typedKey(chequeNumber)};
    // Only each cheque's first line is kept, so every cheque appears once. Matching is exact text,
    // so unlike refunds "0123" does not find "123".
    const QString sql = orderLineSql + QStringLiteral(" AND CHEQORD.CHEQN = CAST(? AS VARCHAR(30)) AND ")
                      + OrderCheques::isFirstLine(QStringLiteral("CHEQORD"))
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params)
                      + QStringLiteral(" ORDER BY ORDPAG.ORDPGSEQ, CHEQORD.CHEQORD");
    return rows(sql, params);
}

LookupQuery SourceDocuments::orderLookup(const QDate &date) const
{
    LookupQuery query{orderLookupSql, {}};
    if (date.isValid()) {
        // The cast to DATE makes a DTLAN that carries a time still match its day. An invalid date
        // lists every cheque.
        query.sql += QStringLiteral(" AND CAST(CHEQORD.DTLAN AS DATE) = ?");
        query.params << date;
    }
    query.sql += entityFilter(QStringLiteral("DESCON.EMPRESA"), query.params);
    return query;
}

LookupQuery SourceDocuments::orderLookupOfCheque(const QString &chequeNumber) const
{
    LookupQuery query{orderLookupSql + QStringLiteral(" AND CHEQORD.CHEQN = CAST(? AS VARCHAR(30))"),
                      {typedKey(chequeNumber)}};
    query.sql += entityFilter(QStringLiteral("DESCON.EMPRESA"), query.params);
    return query;
}

std::optional<QVariantMap> SourceDocuments::transfer(const QVariant &typed)
{
    const auto number = documentNumber(typed);
    if (!number)
        return std::nullopt;
    QVariantList params{*number};
    // The number may arrive as a typed text or as an NTRANSF value read from a row.
    const QString sql = transferSql + QStringLiteral("WHERE T.NTRANSF = CAST(? AS BIGINT)")
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params);
    return firstRow(sql, params);
}

QList<QVariantMap> SourceDocuments::transfersOfCheque(const QString &chequeNumber)
{
    QVariantList params{typedKey(chequeNumber)};
    // Rows come sorted by date, then by transfer number.
    const QString sql = transferSql + QStringLiteral("WHERE T.CHEQN = CAST(? AS VARCHAR(30))")
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params)
                      + QStringLiteral(" ORDER BY T.DTLAN, T.NTRANSF");
    return rows(sql, params);
}

LookupQuery SourceDocuments::transferLookup() const
{
    LookupQuery query{transferLookupSql, {}};
    // This list keeps to the program's entity whenever one is set.
    if (!m_dm.EntityCode.trimmed().isEmpty()) {
        query.sql += QStringLiteral(" AND DESCON.EMPRESA = ?");
        // The entity is bound whenever a code is set, even when MultiEntity is off, unlike
        // entityFilter.
        query.params << entity();
    }
    query.sql += QStringLiteral(" ORDER BY T.DTLAN, T.NTRANSF");
    return query;
}

LookupQuery SourceDocuments::transferLookupOfCheque(const QString &chequeNumber) const
{
    LookupQuery query{transferLookupSql + QStringLiteral(" AND T.CHEQN = CAST(? AS VARCHAR(30))"),
                      {typedKey(chequeNumber)}};
    query.sql += entityFilter(QStringLiteral("DESCON.EMPRESA"), query.params);
    // ORDER BY is appended last, after the entity condition, because SQL needs every WHERE term
    // before it.
    query.sql += QStringLiteral(" ORDER BY T.DTLAN, T.NTRANSF");
    return query;
}

std::optional<QVariantMap> SourceDocuments::refund(const QString &typed)
{
    const auto entry = documentNumber(typed);
    if (!entry)
        return std::nullopt;
    QVariantList params{*entry};
    // The number must also satisfy refundConditions; a positive revenue entry of that number is
    // not a refund here.
    const QString sql = revenueSql + QStringLiteral("WHERE ") + refundConditions + QStringLiteral(" AND A.NLANC = CAST(? AS BIGINT)")
                      + entityFilter(QStringLiteral("R.EMPRESA"), params);
    return firstRow(sql, params);
}

QList<QVariantMap> SourceDocuments::refundsOfCheque(const QString &chequeNumber)
{
    // For example, "00452" binds "452", matching a stored CHEQUE of "0452" or "452".
    QVariantList params{withoutLeadingZeros(chequeNumber)};
    const QString sql = revenueSql + QStringLiteral("WHERE ") + refundConditions + refundChequeCondition
                      + entityFilter(QStringLiteral("R.EMPRESA"), params) + QStringLiteral(" ORDER BY A.NLANC");
    return rows(sql, params);
}

std::optional<QVariantMap> SourceDocuments::revenueEntry(int entry)
{
    QVariantList params{entry};
    // revenueEntry skips refundConditions, so a positive entry also comes back, its VAREC of 200
    // reading -200.
    const QString sql = revenueSql + QStringLiteral("WHERE A.NLANC = ?") + entityFilter(QStringLiteral("R.EMPRESA"), params);
    return firstRow(sql, params);
}

LookupQuery SourceDocuments::refundLookup(const QDate &date) const
{
    LookupQuery query{refundLookupSql, {}};
    if (date.isValid()) {
        // A.DTLAN is compared directly, without the DATE cast used by orderLookup.
        query.sql += QStringLiteral(" AND A.DTLAN = ?");
        query.params << date;
    }
    query.sql += entityFilter(QStringLiteral("R.EMPRESA"), query.params);
    return query;
}

LookupQuery SourceDocuments::refundLookupOfCheque(const QString &chequeNumber) const
{
    LookupQuery query{refundLookupSql + refundChequeCondition, {withoutLeadingZeros(chequeNumber)}};
    query.sql += entityFilter(QStringLiteral("R.EMPRESA"), query.params);
    return query;
}

std::optional<QVariantMap> SourceDocuments::earlierCheque(const QString &type, const QString &key1,
                                                          const QString &key2)
{
    // The register records a station without an entity under entity 0: such a station is
    // offered back only its own cheques. A deleted cheque is not offered; of the live ones,
    // the last recorded.
    QVariantList params{entity(), type, typedKey(key1)};
    // The entity is bound directly rather than through entityFilter, so the register is always
    // filtered by it.
    QString sql = QStringLiteral("SELECT FIRST 1 BANCO, CONTA, AGENCIA, CHEQUE FROM CHEQUE_CONTROLE "
                                 "WHERE EMPRESA = ? AND REF_TIPO = ? AND REF_CHAVE1 = CAST(? AS VARCHAR(30)) "
                                 "AND EXCLUIDO IS DISTINCT FROM 'S'");
    // A blank second key matches any REF_CHAVE2.
    if (!key2.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND REF_CHAVE2 = CAST(? AS VARCHAR(30))");
        params << typedKey(key2);
    }
    // The latest DATA wins, rows without a date sort last, and ties go to the higher NUMERO. FIRST
    // 1 keeps only that row.
    sql += QStringLiteral(" ORDER BY DATA DESC NULLS LAST, NUMERO DESC");
    return firstRow(sql, params);
}

std::optional<QVariantMap> SourceDocuments::account(const QString &account)
{
    QVariantList params{typedKey(account)};
    const QString sql = QStringLiteral("SELECT CONTA, BANCO, AGENCIA FROM DESCON WHERE CONTA = CAST(? AS VARCHAR(30))")
                      + entityFilter(QStringLiteral("DESCON.EMPRESA"), params);
    return firstRow(sql, params);
}

QString SourceDocuments::layoutName(const QString &bank)
{
    const auto row = firstRow(QStringLiteral("SELECT NOME FROM LAYOUT_CHEQUE WHERE BANCO = CAST(? AS VARCHAR(30))"),
                              {typedKey(bank)});
    // The result is empty both when the bank has no layout row and when NOME is null.
    return row ? row->value(QStringLiteral("NOME")).toString() : QString();
}

QString SourceDocuments::city()
{
    // There is no ORDER BY, so if CADCLI holds several rows, whichever comes first is used.
    const auto row = firstRow(QStringLiteral("SELECT CID FROM CADCLI"), {});
    return row ? row->value(QStringLiteral("CID")).toString() : QString();
}

QString SourceDocuments::municipalityName()
{
    const auto row = firstRow(QStringLiteral("SELECT CLNT1 FROM CADCLI"), {});
    return row ? row->value(QStringLiteral("CLNT1")).toString() : QString();
}

QString SourceDocuments::lockSetting()
{
    const auto row = firstRow(QStringLiteral("SELECT VALOR FROM CONFIG_KIVO "
                                             "WHERE MODULO = 'CHEQUE' AND PARAMETRO = 'BLOQUEAR'"),
                              {});
    // The value is trimmed before callers compare it. A missing row gives empty text.
    return row ? row->value(QStringLiteral("VALOR")).toString().trimmed() : QString();
}

QString SourceDocuments::chequeDataSetting()
{
    const auto row = firstRow(QStringLiteral("SELECT COALESCE(CHEQUE_DADOS, 'N') AS DADOS FROM CADCLI"), {});
    // COALESCE covers a null column and the fallback covers a missing row, so callers see 'N' in
    // both cases.
    return row ? row->value(QStringLiteral("DADOS")).toString().trimmed() : QStringLiteral("N");
}

} // namespace kivo
