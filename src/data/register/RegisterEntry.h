#pragma once

#include "ChequeComposition.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kivo {

// The values of one row of CHEQUE_CONTROLE (the register of printed cheques), before
// NUMERO and EMPRESA, which the register itself sets.
struct RegisterEntry {
    QDate date;             // DATA
    QString bankCode;       // BANCO
    QString agency;         // AGENCIA
    QString account;        // CONTA
    QString chequeNumber;   // CHEQUE
    double amount = 0;      // VALOR (a floating-point column)
    QString payee;          // FAVORECIDO
    QString originalPayee;  // FAVORECIDOORIG
    QString printer;        // IMPRESSORA: the printer kind's stored text
    QString fullAccount;    // CONTA_COMPLETA
    QString amountLine1;    // EXTENSO_LINHA1
    QString amountLine2;    // EXTENSO_LINHA2
    QString city;           // CIDADE
    QString day;            // DIA
    QString monthName;      // MES
    QString year;           // ANO
    QString history;        // HISTORICO
    QString reference;      // REFERENCIA
    QString functionalProgramme; // CFPRO (commitments only)
    QString economicCategory;    // CATEC
    QString localCode;           // CODLO
    QString referenceType;  // REF_TIPO
    QString referenceKey1;  // REF_CHAVE1
    QString referenceKey2;  // REF_CHAVE2

    // A cheque printed from the issuing screen, recorded on `today`.
    static RegisterEntry forCheque(const ChequeData &data, const ChequeTexts &texts,
                                   const QString &printer, const QDate &today);
    // A marked row of a grouped payment (always printed on the matrix printer), with its texts
    // as printed.
    static RegisterEntry forQueueRow(const ChequeData &screen, const QueueCheque &row, const ChequeTexts &texts);
    static RegisterEntry forQueueRow(const ChequeData &screen, const QueueCheque &row);

    // The text columns, in the register's order, each with the member that holds it.
    struct TextColumn {
        const char *name;
        QString RegisterEntry::*member;
    };
    static const QList<TextColumn> &textColumns();
};

// The stored text of the matrix printer kind, used for every queue row.
inline const QString matrixPrinterText = QStringLiteral("MATRICIAL");

} // namespace kivo
