/*
 * Turns the register screen's filter into the list's SELECT and its parameters. Both periods are
 * read first; a blank or unreadable end stops the build, and the result then names the field to
 * fix and its message, with sql left empty. Otherwise each chosen criterion adds one condition to
 * the WHERE list, and its values are appended to params in the same order as their placeholders.
 * The ORDER BY always begins with C.BANCO and ends with C.NUMERO.
 */
#include "ChequeSearch.h"

#include "DateText.h"
#include "Error.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace kivo {

namespace {

const QString emptyDate = QStringLiteral("Data não pode ficar vazia");

// The month names written in MES, lower-cased, with their numbers; "março" as well as the
// "marco" the program writes.
QString monthCase(const QString &column, const QString &otherwise)
{
    static const std::pair<const char16_t *, const char16_t *> months[] = {
        {u"janeiro", u"01"}, {u"fevereiro", u"02"}, {u"marco", u"03"}, {u"março", u"03"},
        {u"abril", u"04"},   {u"maio", u"05"},      {u"junho", u"06"}, {u"julho", u"07"},
        {u"agosto", u"08"},  {u"setembro", u"09"},  {u"outubro", u"10"}, {u"novembro", u"11"},
        {u"dezembro", u"12"}};
    // With an empty otherwise the CASE has no ELSE and yields NULL for any text that is not a
    // month name.
    QString sql = QStringLiteral("CASE LOWER(%1)").arg(column);
    for (const auto &[name, number] : months)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromUtf16(name), QString::fromUtf16(number));
    if (!otherwise.isEmpty())
        sql += QStringLiteral(" ELSE '%1'").arg(otherwise);
    return sql + QStringLiteral(" END");
}

struct Period {
    const QString &from;
    const QString &to;
    ChequeSearch::Field fromField;
    ChequeSearch::Field toField;
};

// Both ends or neither; fills `result` with the failure.
bool readPeriod(const Period &period, ChequeSearch::Result &result, std::optional<std::pair<QDate, QDate>> &dates)
{
    const bool blankFrom = ChequeSearch::isBlankDate(period.from);
    const bool blankTo = ChequeSearch::isBlankDate(period.to);
    // Both ends blank means no period: the result is true with dates left empty, so no condition
    // is added.
    if (blankFrom && blankTo)
        return true;
    const std::pair<const QString &, ChequeSearch::Field> ends[] = {{period.from, period.fromField},
                                                                    {period.to, period.toField}};
    QDate parsed[2];
    for (int i = 0; i < 2; ++i) {
        // Set before each end is checked, so a failure names that end; it goes back to None only
        // when both ends parse.
        result.invalid = ends[i].second;
        if (ChequeSearch::isBlankDate(ends[i].first)) {
            result.message = emptyDate;
            return false;
        }
        try {
            // Spaces left by the input mask are removed before parsing; a failed parse gives the
            // conversion's own message.
            parsed[i] = parseDateText(QString(ends[i].first).remove(QLatin1Char(' ')));
        } catch (const ConversionError &error) {
            result.message = error.message();
            return false;
        }
    }
    result.invalid = ChequeSearch::Field::None;
    dates = std::pair{parsed[0], parsed[1]};
    return true;
}

struct Column {
    const char *condition;
    int parameters;
    int width;
};

// By RGLocaliza's items. For the cheque number the first comparison reaches the duplicate
// check's index and the second is the exact one.
const Column textColumns[] = {
    {"C.CONTA = ?", 1, 30},
    {"C.BANCO = ?", 1, 10},
    {"C.IMPRESSORA = ?", 1, 30},
    {"UPPER(C.CHEQUE) = UPPER(?) AND C.CHEQUE = ?", 2, 30},
};

QString rightTrimmed(QString text)
{
    // Only trailing spaces are dropped; leading ones stay part of the compared text.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

const char *orderBy(ChequeSearchFilter::Order order, bool byAccount)
{
    switch (order) {
    case ChequeSearchFilter::Order::Data: return byAccount ? "C.BANCO, C.CONTA, C.DATA" : "C.BANCO, C.DATA";
    case ChequeSearchFilter::Order::Cheque: return byAccount ? "C.BANCO, C.CONTA, C.CHEQUE" : "C.BANCO, C.CHEQUE";
    // The Conta order already groups by account, so it ignores byAccount.
    case ChequeSearchFilter::Order::Conta: return "C.BANCO, C.CONTA, C.AGENCIA";
    case ChequeSearchFilter::Order::Valor: return byAccount ? "C.BANCO, C.CONTA, C.VALOR" : "C.BANCO, C.VALOR";
    }
    // Reached only for a value outside Order's enumerators.
    return "C.BANCO, C.DATA";
}

} // namespace

bool ChequeSearch::isBlankDate(const QString &text)
{
    QString bare = text;
    // Removing spaces and underscores makes an untouched mask such as __/__/____ read as //.
    bare.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    return bare.isEmpty() || bare == QLatin1String("//");
}

QString ChequeSearch::chequeDateSql()
{
    return QStringLiteral("C.DIA || '/' || %1 || '/' || C.ANO").arg(monthCase(QStringLiteral("C.MES"), QStringLiteral("00")));
}

QString ChequeSearch::chequeDateKeySql()
{
    // DIA 5 and MES 'março' give ANO followed by 03 and 05; an unknown month makes the CASE NULL
    // and so the whole key NULL, which no BETWEEN matches.
    return QStringLiteral("C.ANO || %1 || LPAD(C.DIA, 2, '0')").arg(monthCase(QStringLiteral("C.MES"), {}));
}

ChequeSearch::Result ChequeSearch::build(const ChequeSearchFilter &filter)
{
    Result result;
    std::optional<std::pair<QDate, QDate>> recorded, written;
    if (!readPeriod({filter.recordedFrom, filter.recordedTo, Field::RecordedFrom, Field::RecordedTo}, result, recorded) ||
        !readPeriod({filter.chequeFrom, filter.chequeTo, Field::ChequeFrom, Field::ChequeTo}, result, written))
        return result;

    QStringList where{QStringLiteral("C.NUMERO IS NOT NULL"),
                      QStringLiteral("(C.EXCLUIDO IS NULL OR C.EXCLUIDO <> 'S')")};
    if (recorded) {
        where << QStringLiteral("C.DATA BETWEEN ? AND ?");
        result.params << recorded->first << recorded->second;
    }
    if (written) {
        where << chequeDateKeySql() + QStringLiteral(" BETWEEN ? AND ?");
        // The bounds are passed as yyyyMMdd texts, so they compare with the key expression
        // character by character, which orders like the dates.
        result.params << written->first.toString(QStringLiteral("yyyyMMdd"))
                      << written->second.toString(QStringLiteral("yyyyMMdd"));
    }
    if (!filter.text.trimmed().isEmpty() && filter.kind != ChequeSearchFilter::Kind::None) {
        // Trailing blanks never count in the database's comparison; a longer text than the
        // column holds matches no row.
        const Column &column = textColumns[static_cast<int>(filter.kind)];
        const QString text = rightTrimmed(filter.text);
        if (text.size() > column.width) {
            where << QStringLiteral("1 = 0");
        } else {
            where << QLatin1String(column.condition);
            // The cheque condition has two placeholders and gets the same text twice.
            for (int i = 0; i < column.parameters; ++i)
                result.params << text;
        }
    }
    if (filter.inconsistencies)
        where << QStringLiteral("C.FAVORECIDOORIG IS NOT NULL AND C.FAVORECIDOORIG <> C.FAVORECIDO");

    // The grid's columns only: the long texts and the memo are read when a report needs them.
    result.sql = QStringLiteral("SELECT C.NUMERO, C.DATA, C.CHEQUE, C.BANCO, C.AGENCIA, C.CONTA, C.VALOR, "
                                "C.FAVORECIDO, C.FAVORECIDOORIG, C.IMPRESSORA, B.NOME, %1 AS DATANOCHEQUE "
                                "FROM CHEQUE_CONTROLE C "
                                "LEFT JOIN BANCOS B ON B.BANCO = C.BANCO WHERE %2 ORDER BY %3, C.NUMERO")
                     .arg(chequeDateSql(), where.join(QStringLiteral(" AND ")),
                          QLatin1String(orderBy(filter.order, filter.byAccount)));
    return result;
}

} // namespace kivo
