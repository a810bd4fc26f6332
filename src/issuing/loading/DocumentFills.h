#pragma once

#include "FieldAssignments.h"

#include <QVariantMap>

namespace kivo {

// Which fields a document load fills and clears on the issuing screen, and with what.
// Rows are those of SourceDocuments.
class DocumentFills {
public:
    enum class DateRule { Always, WhenEmpty };

    // "CHEQUE DESTINADO: " and the purpose text without accents, in capitals.
    static QString historyOf(const QVariant &purpose);

    // Commitment by number: the four values, value, payee, payee code and entity.
    static FieldAssignments commitment(const QVariantMap &row);
    // A commitment parcel chosen in the lookup: NEMPG, NUMSUB, NOME, CODIF, EMPRESA,
    // CFPRO, CATEC, CODLO, VADEM, DESCO, ANULA and PRODU of the row.
    static FieldAssignments commitmentParcel(const QVariantMap &row);

    // An order line (with its key, in the hidden labels varORDPG and varCHEQORD, and the value
    // of its cheque); the date by the entry point's rule.
    static FieldAssignments orderLine(const QVariantMap &row, DateRule date, bool dateEmpty);
    // A line of the command line's grid (cdsCheqOrd: CHEQN, CONTA, AGENCIA, BANCO, ORDPGSEQ)
    // with the order line read for it by its key, which gives the key and the cheque's value.
    static FieldAssignments gridLine(const QVariantMap &line, const QVariantMap &order);

    // A transfer; `payee` is the municipality's name (empty from the command line).
    static FieldAssignments transfer(const QVariantMap &row, const QString &city, const QString &payee);
    static FieldAssignments refund(const QVariantMap &row, DateRule date, bool dateEmpty);

    // The loaded order line as the screen remembers it: its cheque number and its key.
    static const QStringList &loadedOrderLine();
    // What a payment order that is not found clears.
    static const QStringList &orderNotFound();
    // What a refund that is not found clears.
    static const QStringList &refundNotFound();
    // Every field a transfer fills, cleared when it is not found.
    static const QStringList &transferNotFound();
};

} // namespace kivo
