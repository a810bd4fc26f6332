#pragma once

#include "CachedTable.h"
#include "ChequeComposition.h"
#include "RegisterEntry.h"
#include "firebird/Transaction.h"

#include <QList>
#include <functional>
#include <optional>

namespace kivo {

class Clock;
class Prompt;

namespace fb {
class Attachment;
}

// The register of printed cheques (CHEQUE_CONTROLE): the duplicate check before a cheque is
// printed and the recording after every print attempt. Built over what the data module
// hands in: the connection, the seams, the entity and the save descriptor.
class ChequeRegister {
public:
    ChequeRegister(fb::Attachment &attachment, Prompt &prompt, const Clock &clock,
                   int entityCode, fb::TransactionOptions saveOptions = {});

    enum class DuplicateCheck {
        NewCheque, // not in the register: record it after printing
        Reprint,   // in the register and the user goes on: print, record nothing
        Stop,      // in the register and the user said No: print nothing
    };

    // Looks for the cheque (bank, agency, account and cheque number compared in capitals,
    // deleted rows included). When found, asks whether to go on; on Yes every matching row
    // is made live again.
    DuplicateCheck checkDuplicate(const ChequeData &data);
    bool isRegistered(const QString &bankCode, const QString &agency, const QString &account,
                      const QString &chequeNumber);

    // What the register holds for a cheque (its first row, deleted ones included), for the
    // clerk to compare with the cheque about to be printed.
    struct RegisteredCheque {
        QString payee;
        double amount = 0;
        QDate date;
        bool deleted = false;
    };
    std::optional<RegisteredCheque> registeredCheque(const QString &bankCode, const QString &agency,
                                                     const QString &account, const QString &chequeNumber);
    // Makes every row of the cheque live again: it is printed again, as a reprint.
    void revive(const QString &bankCode, const QString &agency, const QString &account,
                const QString &chequeNumber);

    // Commitment, parcel ("0" when empty) and amount for the copy report of a commitment.
    struct CommitmentCopyRow {
        QString commitment;
        QString parcel;
        double amount = 0;
    };
    struct Outcome {
        bool recorded = false;
        std::optional<CommitmentCopyRow> commitmentCopy;
    };

    // Records a single printed cheque when it is new and CHEQUE_SALVA allows it. Failures are
    // shown ("Ocorreram problemas:"), changes the database refuses are rolled back silently.
    Outcome RecordPrintedCheque(const ChequeData &data, const QString &printer, bool newCheque);
    // Records every row of a grouped payment not yet in the register, one transaction each.
    // Returns how many rows were recorded; `progress` is told after each row.
    int RecordPrintedCheque(const QList<RegisterEntry> &groupedRows,
                            const std::function<void(int done, int total)> &progress = {});

    // CONTAC of DESCON for the account; empty when the account is blank or unknown.
    static QString fullAccountOf(fb::Attachment &attachment, const QString &account);

private:
    bool isRegistered(fb::Transaction &transaction, const QString &bankCode, const QString &agency,
                      const QString &account, const QString &chequeNumber);
    // Holds the entry's cheque for this transaction and looks whether it is registered.
    // False, with the transaction rolled back, when it is, or when another station has just
    // recorded it.
    bool claim(fb::Transaction &transaction, const RegisterEntry &entry);
    // Saves the entry in the active transaction, which ends committed or rolled back.
    bool save(const RegisterEntry &entry, std::optional<fb::Transaction> &transaction);
    void reportingFailures(const std::function<void()> &recording);

    fb::Attachment &m_attachment;
    Prompt &m_prompt;
    const Clock &m_clock;
    int m_entityCode;
    fb::TransactionOptions m_saveOptions;
    CachedTable m_table;
};

} // namespace kivo
