#pragma once

#include <QString>

namespace kivo {

// The kind of source document a cheque pays; each has its reference type letter
// (`REF_TIPO` of CHEQUE_CONTROLE) and its value of the station key "Emp_OP".
enum class SourceKind {
    Commitment,    // empcheck "Empenho/Parcela": REF_TIPO "E", Emp_OP "2"
    PaymentOrder,  // ordemcheck "Ordem de Pgto": REF_TIPO "O", Emp_OP "1"
    BankTransfer,  // transCheque "Transferência Banc.": REF_TIPO "T", Emp_OP "3"
    RevenueRefund, // recCheque "Restituição de Receita": REF_TIPO "R", Emp_OP "4"
};

// "E", "O", "T" or "R".
QString referenceType(SourceKind kind);
// The station key "Emp_OP" value of the kind, and back (nothing for an unknown value).
QString stationModeValue(SourceKind kind);
bool sourceKindFromStationMode(const QString &value, SourceKind &kind);

// The values of one cheque as the issuing screen's controls hold them (texts as typed).
// The printable texts derived from them are built by composeCheque (ChequeComposition.h).
struct ChequeData {
    SourceKind sourceKind = SourceKind::Commitment; // the checked mode button

    QString bankCode;      // edBanco, at most 3 characters
    QString bankName;      // lblBanco (shown only)
    QString agency;        // edAgencia, at most 10 characters
    QString account;       // edConta
    QString fullAccount;   // CONTAC of DESCON for the account; empty when none (the caller looks it up)

    // Cheque number fields of the four modes; see chequeNumberOfSource.
    QString chequeNumber;         // edCheque (commitment, and the fall-back of every mode)
    QString orderChequeNumber;    // edChequeO (payment order)
    QString transferChequeNumber; // edNumCheque (bank transfer)
    QString revenueChequeNumber;  // edChequeR (revenue refund)

    QString amountText;    // edValorCH, e.g. "1.234,56"
    QString payee;         // edFavorecido (capitals)
    QString originalPayee; // edNomeOriginal: the payee as loaded from the document
    QString city;          // edCidade (capitals, at most 23 characters)
    QString dateText;      // EdtData, "dd/mm/yyyy"
    QString history;       // Memo1, lines separated by "\n"
    QString payeeCode;     // CODIF of the document's creditor

    // Source-document reference fields, by mode.
    QString commitmentNumber; // edEmpenho
    QString commitmentParcel; // edEmpenhoSub
    QString paymentOrder;     // edOrdem
    QString transfer;         // edTransf
    QString revenueEntry;     // edReceita

    // Commitment only.
    QString commitmentEntity;    // lblEMPRESA (DESDIS.EMPRESA)
    QString functionalProgramme; // lblCFPRO
    QString economicCategory;    // lblCATEC
    QString localCode;           // lblCODLO
};

} // namespace kivo
