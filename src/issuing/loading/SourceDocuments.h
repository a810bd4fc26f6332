#pragma once

#include "LookupQuery.h"
#include "OrderLineKey.h"
#include "ledger/NextLeaf.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace kivo {

class TDM;

// The reads of the issuing screen on the accounting tables. Rows are maps from the
// column names of the select list to values; every value typed on the screen is a
// parameter. When the database holds several entities, document queries are restricted
// to the program's entity. A document number that is not a whole number finds nothing.
class SourceDocuments {
public:
    explicit SourceDocuments(TDM &dm) : m_dm(dm) {}

    // The next leaf of an account's books, on this connection.
    NextLeaf nextLeaf();

    // Commitments: VADEM, SUBEM, CODIF, NOME, DESCO, ANULA, EMPRESA.
    QList<QVariantMap> commitments(const QString &number);
    // The parcel's net value (VADEM - DESCO - ANULA, NULLs as zero), nothing when the
    // commitment has no such parcel.
    std::optional<QVariant> parcelValue(const QString &commitment, const QString &parcel);

    // Payment orders. An order line: DTPAG, CHEQORD and CHAVE_ORDPG (the line's key), NOME,
    // ORDPG (the order number), CODIF, BANCO, CONTA, VALOR, DESCO, ANULA, CHEQN, VACHEQUE (the
    // value of the line's cheque: the sum of the lines of its order and account that carry its
    // number; a line without a number is a cheque of its own), PRODU, AGENCIA.
    int chequeLineCount(const QString &orderNumber);
    // The first line of an order.
    std::optional<QVariantMap> orderLine(const QString &orderNumber);
    std::optional<QVariantMap> orderLine(const OrderLineKey &key);
    // The cheques of that number, each by its first line.
    QList<QVariantMap> chequesOfNumber(const QString &chequeNumber);
    // The lookups list cheques, each by its first line: every cheque (of a date when `date` is
    // valid), and the cheques of one number. Columns ORDPG (the order number), CHAVE_ORDPG and
    // CHEQORD (the key), CONTA, CHEQN, DTLAN, VALOR (the cheque's value).
    LookupQuery orderLookup(const QDate &date) const;
    LookupQuery orderLookupOfCheque(const QString &chequeNumber) const;

    // Transfers: NTRANSF, CONTADESTINO, CONTAORIGEM, DTLAN, CHEQN, TIPO, PERCE, NOME, VALOR,
    // BANCO, NBANCO, RECUR, AGENCIA.
    std::optional<QVariantMap> transfer(const QVariant &number);
    QList<QVariantMap> transfersOfCheque(const QString &chequeNumber);
    LookupQuery transferLookup() const;
    LookupQuery transferLookupOfCheque(const QString &chequeNumber) const;

    // Revenue refunds: DTLAN, NOME, NLANC, CODIF, BANCO, AGENCIA, CONTA, CHEQUE, VAREC
    // (shown positive), HISTO.
    std::optional<QVariantMap> refund(const QString &entry);
    QList<QVariantMap> refundsOfCheque(const QString &chequeNumber);
    // The command line's entry: any revenue entry of that number.
    std::optional<QVariantMap> revenueEntry(int entry);
    LookupQuery refundLookup(const QDate &date) const;
    LookupQuery refundLookupOfCheque(const QString &chequeNumber) const;

    // BANCO, CONTA, AGENCIA, CHEQUE of an earlier printed cheque of the same document.
    std::optional<QVariantMap> earlierCheque(const QString &type, const QString &key1, const QString &key2);

    // CONTA, BANCO, AGENCIA of an account.
    std::optional<QVariantMap> account(const QString &account);
    // NOME of the bank's page layout; empty when it has none.
    QString layoutName(const QString &bank);

    QString city();
    QString municipalityName();
    QString lockSetting();
    QString chequeDataSetting();

private:
    QList<QVariantMap> rows(const QString &sql, const QVariantList &params);
    std::optional<QVariantMap> firstRow(const QString &sql, const QVariantList &params);
    // " AND <column> = ?" with the entity, when the database holds several.
    QString entityFilter(const QString &column, QVariantList &params) const;
    QVariant entity() const;

    TDM &m_dm;
};

} // namespace kivo
