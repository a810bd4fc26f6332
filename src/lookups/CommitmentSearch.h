#pragma once

#include "LookupQuery.h"
#include "SqlCondition.h"

#include <QString>
#include <optional>

namespace kivo {

// What the commitment search asks the database for, built from its filter fields. Masked
// fields come as shown, with a space in every unfilled position.
class CommitmentSearch {
public:
    struct Filters {
        QString number;     // edemp: DESPES.NEMPG
        QString parcel;     // edSub: DESSUB.NUMSUB
        QString process;    // editprocesso: DESPES.PROC
        QString date;       // edData, "dd/mm/yyyy" mask: DESPES.DATAE
        QString ficha;      // edFicha: DESPES.FICHA
        QString local;      // edlocal: DESDIS.CODLO prefix
        QString functional; // EdFuncional mask: DESDIS.CFPRO prefix
        QString category;   // EdCategoria mask: DESPES.CATEC prefix
        QString supplier;   // EdNome: DESFOR.NOME by the word rule
        QString type;       // edTPEM: DESPES.TPEM
        bool budgetary = false;   // CheckORC
        bool remainders = false;  // CHECKRESTOS
        bool otherExtras = false; // ChecKEXTRA
    };

    // `entity`: the entity the rows are restricted to, when the database holds several.
    CommitmentSearch(const Filters &filters, std::optional<int> entity);

    // The message for a filter that cannot be used (a date that does not exist); empty
    // when the search can run.
    const QString &error() const { return m_error; }

    // The commitments and parcels, in commitment order and each one's parcels in theirs.
    LookupQuery list() const;
    // One row: the count of commitments found, the committed and the paid value.
    LookupQuery totals() const;

private:
    SqlCondition m_where;
    QString m_error;
};

} // namespace kivo
