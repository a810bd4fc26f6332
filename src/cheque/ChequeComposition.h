#pragma once

#include "ChequeData.h"
#include "Money.h"
#include "TextRoutines.h"

#include <QDate>
#include <QString>

namespace kivo {

// The printable and stored texts derived from one cheque's values.
struct ChequeTexts {
    QString chequeNumber;  // chequeNumberOfSource
    Money amount;          // the amount text read as Brazilian money
    QString amountInWords; // in capitals
    QString amountLine1;   // the words wrapped at 50 characters (setAmountLines for a printer's own)
    QString amountLine2;
    QDate date;
    QString day;       // "dd"
    QString monthName; // "MARCO"
    QString year;      // "yyyy"
    QString fullAccount;
    QString reference;     // "REF. ORD. PAG.: 123", ...
    QString referenceType; // REF_TIPO
    QString referenceKey1; // REF_CHAVE1
    QString referenceKey2; // REF_CHAVE2

    // The amount lines as the printer lays them, in place of the usual wrap.
    void setAmountLines(const AmountLines &lines)
    {
        amountLine1 = lines.line1;
        amountLine2 = lines.line2;
    }
};

// The number field of the cheque's mode, or edCheque when that one is empty.
QString chequeNumberOfSource(const ChequeData &data);

// Throws ConversionError when the amount or the date is not valid.
ChequeTexts composeCheque(const ChequeData &data);

// One marked row of the payment-order queue (a grouped payment).
struct QueueCheque {
    QString chequeNumber; // CHEQN
    QDate paymentDate;    // DTPAG
    QString payee;        // NOME
    Money amount;         // VALOR
    QString bankCode;     // BANCO
    QString agency;       // AGENCIA
    QString account;      // CONTA
    QString fullAccount;  // CONTAC of DESCON for the account
    QString paymentOrder; // ORDPGSEQ: the row's order (the first one when a cheque pays several)
    QString creditorCode; // CODIF
};

inline const QString groupedPaymentHistory =
    QStringLiteral("REFERENTE A PAGAMENTO AGRUPADO DE ORDENS DE PAGAMENTO");

// The cheque of a queue row: the row's values with the screen's city, mode and document.
ChequeData chequeOfQueueRow(const ChequeData &screen, const QueueCheque &row);
// Its texts: as composeCheque, with the reference "REF. CHEQUE: " + CHEQN.
ChequeTexts composeQueueCheque(const ChequeData &screen, const QueueCheque &row);

} // namespace kivo
