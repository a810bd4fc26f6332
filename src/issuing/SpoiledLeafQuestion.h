#pragma once

#include "devices/PrintOutcome.h"
#include "firebird/Transaction.h"

#include <QString>

namespace kivo {

class Environment;
class Prompt;

namespace fb {
class Attachment;
}

// What a print the device failed asks about the leaf in the printer: "A folha do cheque nnn
// foi inutilizada?", naming the device's error, No the default. Sim records the leaf voided as
// spoiled in the printer ('I') and leaves no live register row of the cheque (a reprint that
// failed has its rows marked deleted, with their events); Não records nothing, and the number
// stays free. Asked only for a failure of the print itself, and only on a database with the
// ledger: on one without it the print goes on as before.
class SpoiledLeafQuestion {
public:
    enum class Answer {
        NotAsked,    // printed, nothing sent, or no ledger
        Voided,      // Sim: the leaf is voided
        LeftFree,    // Não: nothing recorded
        NotRecorded, // Sim, but the database refused the void (told)
    };

    SpoiledLeafQuestion(fb::Attachment &attachment, Prompt &prompt, const Environment &station,
                        fb::TransactionOptions saveOptions = {});

    Answer afterPrint(const PrintOutcome &outcome, const QString &bank, const QString &agency, const QString &account,
                      const QString &cheque, const QString &deviceError);

    // The question, naming the cheque and the device's error.
    static QString question(const QString &cheque, const QString &deviceError);

private:
    void recordSpoiled(const QString &bank, const QString &agency, const QString &account, const QString &cheque,
                       const QString &deviceError);

    fb::Attachment &m_attachment;
    Prompt &m_prompt;
    const Environment &m_station;
    fb::TransactionOptions m_saveOptions;
};

} // namespace kivo
