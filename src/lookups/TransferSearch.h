#pragma once

#include "LookupQuery.h"

#include <QString>
#include <QStringList>

namespace kivo {

// What the transfer search asks the database for, built from its filter fields.
class TransferSearch {
public:
    struct Filters {
        QString number;         // Ntransf: NTRANSF
        QString cheque;         // NCheque: CHEQN
        QString date;           // DATAINICIO, "dd/mm/yyyy" mask: DTLAN
        QString sourceAccount;  // EDITCONTA: CONTAORIGEM
        QString targetAccount;  // editdestino: CONTADESTINO
        QStringList types;      // the checked items of ENS
    };

    // `entity`: the entity code of the program; blank lists the transfers of every entity.
    TransferSearch(const Filters &filters, const QString &entity);

    // The message for a filter that cannot be used; empty when the search can run.
    const QString &error() const { return m_error; }
    // The transfers, ordered by date.
    const LookupQuery &query() const { return m_query; }

private:
    LookupQuery m_query;
    QString m_error;
};

} // namespace kivo
