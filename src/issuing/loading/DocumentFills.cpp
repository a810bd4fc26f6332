/*
 * Builds, for each kind of source document, the ordered texts a load writes onto the issuing
 * screen from a row read from the database, and the lists of fields each not-found case clears.
 * Each public builder starts an empty FieldAssignments and fills it through the helpers in the
 * anonymous namespace: payee, order-line key, money values and the date rule. The caller then
 * applies it to the screen. Sums and differences of money are taken in whole cents before
 * formatting, so Numeric values keep their exact cents and doubles are rounded only once. The
 * clear lists are built once as function statics, the larger ones by extending the smaller.
 */
#include "DocumentFills.h"

#include "TextRoutines.h"
#include "firebird/Numeric.h"

#include <cmath>

namespace kivo {

namespace {

// A missing column gives a null QVariant, which displayText turns into an empty text.
QString text(const QVariantMap &row, const char *column)
{
    return displayText(row.value(QLatin1String(column)));
}

// Numeric values give their exact cents; anything else is read as a double and rounded to the
// nearest cent, so 12.34 gives 1234 and a null value, read as 0.0, gives 0.
qint64 cents(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Numeric>())
        return value.value<Numeric>().cents();
    return qint64(std::llround(value.toDouble() * 100.0));
}

// Wraps the cents in a Numeric with -2 as its second member, so moneyText formats them on its
// exact Numeric branch rather than through a double.
QString centsText(qint64 amount)
{
    return moneyText(QVariant::fromValue(Numeric{amount, -2}));
}

// With Always the date is written even when the row's date is null, which writes an empty text;
// with WhenEmpty it is written only when the caller found the screen's date without a digit, so a
// date the clerk typed is kept.
void setDate(FieldAssignments &fields, const QVariant &date, DocumentFills::DateRule rule, bool dateEmpty)
{
    if (rule == DocumentFills::DateRule::Always || dateEmpty)
        fields.set(QStringLiteral("EdtData"), displayText(date));
}

// The key of the loaded order line: the print writes its number back to that line.
void setOrderLineKey(FieldAssignments &fields, const QVariantMap &row)
{
    // Both are written as they are, empty when the row lacks them; OrderLineKey::fromTexts reads
    // them back later and gives nothing unless both are whole numbers.
    fields.set(QStringLiteral("varORDPG"), text(row, "CHAVE_ORDPG"));
    fields.set(QStringLiteral("varCHEQORD"), text(row, "CHEQORD"));
}

void setPayee(FieldAssignments &fields, const QString &name)
{
    // After a load, edFavorecido and edNomeOriginal hold the same name.
    fields.set(QStringLiteral("edFavorecido"), name);
    fields.set(QStringLiteral("edNomeOriginal"), name);
}

// A commitment's value, discounts, annulments and net value VADEM - DESCO - ANULA.
QString setCommitmentValues(FieldAssignments &f, const QVariantMap &row)
{
    const QVariant vadem = row.value(QStringLiteral("VADEM"));
    const QVariant desco = row.value(QStringLiteral("DESCO"));
    const QVariant anula = row.value(QStringLiteral("ANULA"));
    // The net is computed in cents: VADEM 1000.00, DESCO 50.00 and ANULA 0 give 100000 - 5000 - 0
    // = 95000 cents, shown as 950.00; a null column counts as zero.
    const QString net = centsText(cents(vadem) - cents(desco) - cents(anula));
    f.set(QStringLiteral("lblVadem"), moneyText(vadem));
    f.set(QStringLiteral("lblDesco"), moneyText(desco));
    f.set(QStringLiteral("lblAnula"), moneyText(anula));
    f.set(QStringLiteral("lblLiqui"), net);
    // The net text is returned so that commitment can also make it the cheque's value;
    // commitmentParcel ignores it.
    return net;
}

// An order's net value, discounts, annulments and gross value VALOR + DESCO + ANULA, and
// its purpose as the history.
void setOrderValues(FieldAssignments &f, const QVariantMap &order)
{
    const QVariant net = order.value(QStringLiteral("VALOR"));
    const QVariant desco = order.value(QStringLiteral("DESCO"));
    const QVariant anula = order.value(QStringLiteral("ANULA"));
    f.set(QStringLiteral("lblLiqui"), moneyText(net));
    f.set(QStringLiteral("lblDesco"), moneyText(desco));
    f.set(QStringLiteral("lblAnula"), moneyText(anula));
    // The gross is rebuilt from the stored net: VALOR 950.00, DESCO 50.00 and ANULA 0 give
    // lblVadem 1000.00.
    f.set(QStringLiteral("lblVadem"), centsText(cents(net) + cents(desco) + cents(anula)));
    f.set(QStringLiteral("Memo1"), DocumentFills::historyOf(order.value(QStringLiteral("PRODU"))));
}

} // namespace

QString DocumentFills::historyOf(const QVariant &purpose)
{
    // Accents are removed before the text is put in capitals; a null purpose gives an empty text,
    // which leaves only the prefix.
    return QStringLiteral("CHEQUE DESTINADO: ") + Maiusculas(RemoveAcentos(purpose.toString()));
}

FieldAssignments DocumentFills::commitment(const QVariantMap &row)
{
    FieldAssignments f;
    // setCommitmentValues writes the four labels into f first, and the net it returns then becomes
    // edValorCH, so the cheque's value is the net and not the gross.
    f.set(QStringLiteral("edValorCH"), setCommitmentValues(f, row));
    setPayee(f, text(row, "NOME"));
    f.set(QStringLiteral("payeeCode"), text(row, "CODIF"));
    f.set(QStringLiteral("lblEMPRESA"), text(row, "EMPRESA"));
    return f;
}

FieldAssignments DocumentFills::commitmentParcel(const QVariantMap &row)
{
    FieldAssignments f;
    // Unlike commitment, the parcel writes back its commitment and sub-number, so the number
    // fields show the parcel that was chosen.
    f.set(QStringLiteral("edEmpenho"), text(row, "NEMPG"));
    f.set(QStringLiteral("edEmpenhoSub"), text(row, "NUMSUB"));
    setPayee(f, text(row, "NOME"));
    f.set(QStringLiteral("payeeCode"), text(row, "CODIF"));
    f.set(QStringLiteral("lblEMPRESA"), text(row, "EMPRESA"));
    f.set(QStringLiteral("lblCFPRO"), text(row, "CFPRO"));
    f.set(QStringLiteral("lblCATEC"), text(row, "CATEC"));
    f.set(QStringLiteral("lblCODLO"), text(row, "CODLO"));
    // The returned net is dropped here, so this fill never sets edValorCH.
    setCommitmentValues(f, row);
    f.set(QStringLiteral("Memo1"), historyOf(row.value(QStringLiteral("PRODU"))));
    return f;
}

FieldAssignments DocumentFills::orderLine(const QVariantMap &row, DateRule date, bool dateEmpty)
{
    FieldAssignments f;
    // The key is written first; the cheque number then goes to varCHEQUE, the remembered loaded
    // cheque, and to both the order's cheque field and the cheque field.
    setOrderLineKey(f, row);
    const QString cheque = text(row, "CHEQN");
    f.set(QStringLiteral("varCHEQUE"), cheque);
    f.set(QStringLiteral("edChequeO"), cheque);
    f.set(QStringLiteral("edCheque"), cheque);
    f.set(QStringLiteral("nconta"), text(row, "CONTA"));
    f.set(QStringLiteral("edConta"), text(row, "CONTA"));
    f.set(QStringLiteral("edBanco"), text(row, "BANCO"));
    f.set(QStringLiteral("edAgencia"), text(row, "AGENCIA"));
    // edValorCH takes VACHEQUE, while lblLiqui, written below by setOrderValues, takes VALOR; the
    // two come from separate columns.
    f.set(QStringLiteral("edValorCH"), moneyText(row.value(QStringLiteral("VACHEQUE"))));
    setPayee(f, text(row, "NOME"));
    f.set(QStringLiteral("payeeCode"), text(row, "CODIF"));
    setOrderValues(f, row);
    // DTPAG follows the caller's rule; dateEmpty is the screen's state before this fill is
    // applied.
    setDate(f, row.value(QStringLiteral("DTPAG")), date, dateEmpty);
    return f;
}

FieldAssignments DocumentFills::gridLine(const QVariantMap &line, const QVariantMap &order)
{
    FieldAssignments f;
    // The key, the value, the payee and the date come from the order row read for the line; the
    // cheque, account, agency, bank and sequence come from the grid line. edChequeO is not written
    // here.
    setOrderLineKey(f, order);
    const QString cheque = text(line, "CHEQN");
    f.set(QStringLiteral("varCHEQUE"), cheque);
    f.set(QStringLiteral("edCheque"), cheque);
    f.set(QStringLiteral("nconta"), text(line, "CONTA"));
    f.set(QStringLiteral("edConta"), text(line, "CONTA"));
    f.set(QStringLiteral("edAgencia"), text(line, "AGENCIA"));
    f.set(QStringLiteral("edBanco"), text(line, "BANCO"));
    f.set(QStringLiteral("edValorCH"), moneyText(order.value(QStringLiteral("VACHEQUE"))));
    f.set(QStringLiteral("edOrdem"), text(line, "ORDPGSEQ"));
    setPayee(f, text(order, "NOME"));
    f.set(QStringLiteral("payeeCode"), text(order, "CODIF"));
    setOrderValues(f, order);
    // Unlike orderLine, this always writes the order's date, replacing whatever the screen held.
    f.set(QStringLiteral("EdtData"), displayText(order.value(QStringLiteral("DTPAG"))));
    return f;
}

FieldAssignments DocumentFills::transfer(const QVariantMap &row, const QString &city, const QString &payee)
{
    FieldAssignments f;
    // Each source value goes both to the transfer's own field or label and to the matching generic
    // cheque field, so the two stay alike.
    f.set(QStringLiteral("edTransf"), text(row, "NTRANSF"));
    f.set(QStringLiteral("lblContaO"), text(row, "CONTAORIGEM"));
    f.set(QStringLiteral("edConta"), text(row, "CONTAORIGEM"));
    f.set(QStringLiteral("lblContaD"), text(row, "CONTADESTINO"));
    f.set(QStringLiteral("edNumCheque"), text(row, "CHEQN"));
    f.set(QStringLiteral("edCheque"), text(row, "CHEQN"));
    const QString value = moneyText(row.value(QStringLiteral("VALOR")));
    f.set(QStringLiteral("lblTransValorCheque"), value);
    f.set(QStringLiteral("edValorCH"), value);
    f.set(QStringLiteral("edBanco"), text(row, "BANCO"));
    f.set(QStringLiteral("lblBanco"), text(row, "NBANCO"));
    f.set(QStringLiteral("edAgencia"), text(row, "AGENCIA"));
    // DTLAN goes through text, so a date is shown as dd/mm/yyyy and null as empty; there is no
    // date rule here, so a typed date is replaced.
    f.set(QStringLiteral("EdtData"), text(row, "DTLAN"));
    // The transfer's own text, as stored.
    f.set(QStringLiteral("Memo1"), text(row, "NOME"));
    // The city and the payee come from the caller, not from the row; an empty payee writes empty
    // text into both payee fields.
    f.set(QStringLiteral("edCidade"), city);
    setPayee(f, payee);
    return f;
}

FieldAssignments DocumentFills::refund(const QVariantMap &row, DateRule date, bool dateEmpty)
{
    FieldAssignments f;
    f.set(QStringLiteral("lblContaR"), text(row, "CONTA"));
    f.set(QStringLiteral("edConta"), text(row, "CONTA"));
    // As with the account above, the cheque number fills both the refund's own field and the
    // generic cheque field.
    f.set(QStringLiteral("edChequeR"), text(row, "CHEQUE"));
    f.set(QStringLiteral("edCheque"), text(row, "CHEQUE"));
    f.set(QStringLiteral("edValorCH"), moneyText(row.value(QStringLiteral("VAREC"))));
    setPayee(f, text(row, "NOME"));
    f.set(QStringLiteral("edBanco"), text(row, "BANCO"));
    f.set(QStringLiteral("edAgencia"), text(row, "AGENCIA"));
    f.set(QStringLiteral("payeeCode"), text(row, "CODIF"));
    // The refund's history is built from HISTO, with the same prefix as the commitments' PRODU.
    f.set(QStringLiteral("Memo1"), historyOf(row.value(QStringLiteral("HISTO"))));
    setDate(f, row.value(QStringLiteral("DTLAN")), date, dateEmpty);
    return f;
}

// Function statics are built on the first call and shared; the references returned stay valid for
// the rest of the program.
const QStringList &DocumentFills::loadedOrderLine()
{
    static const QStringList names = {QStringLiteral("varCHEQUE"), QStringLiteral("varORDPG"),
                                      QStringLiteral("varCHEQORD")};
    return names;
}

const QStringList &DocumentFills::orderNotFound()
{
    // Extends loadedOrderLine, so an order that is not found also forgets the remembered line;
    // edOrdem is not in the list, and the cheque search clears it on its own.
    static const QStringList names =
        loadedOrderLine()
        + QStringList{QStringLiteral("nconta"),   QStringLiteral("edBanco"),        QStringLiteral("edChequeO"),
                      QStringLiteral("edValorCH"), QStringLiteral("edFavorecido"),  QStringLiteral("edNomeOriginal"),
                      QStringLiteral("EdtData"),  QStringLiteral("lblLiqui"),       QStringLiteral("lblDesco"),
                      QStringLiteral("lblAnula"), QStringLiteral("lblVadem"),       QStringLiteral("Memo1"),
                      QStringLiteral("edConta"),  QStringLiteral("edAgencia"),      QStringLiteral("edCheque")};
    return names;
}

const QStringList &DocumentFills::refundNotFound()
{
    // Everything an order that is not found clears, plus the refund's own entry, cheque and
    // account fields.
    static const QStringList names = orderNotFound()
                                   + QStringList{QStringLiteral("edReceita"), QStringLiteral("edChequeR"),
                                                 QStringLiteral("lblContaR")};
    return names;
}

const QStringList &DocumentFills::transferNotFound()
{
    // Listed in full rather than built on orderNotFound, so the hidden labels of a loaded order
    // line are left as they were.
    static const QStringList names = {
        QStringLiteral("edTransf"),     QStringLiteral("lblContaO"),      QStringLiteral("lblContaD"),
        QStringLiteral("edNumCheque"),  QStringLiteral("lblTransValorCheque"), QStringLiteral("edBanco"),
        QStringLiteral("lblBanco"),     QStringLiteral("edValorCH"),      QStringLiteral("edFavorecido"),
        QStringLiteral("edNomeOriginal"), QStringLiteral("edCidade"),     QStringLiteral("EdtData"),
        QStringLiteral("Memo1"),        QStringLiteral("edConta"),        QStringLiteral("edAgencia"),
        QStringLiteral("edCheque")};
    return names;
}

} // namespace kivo
