// What the print command keeps of a print once it answered: the register row of a cheque
// that printed, the clerk's word on a leaf the device may have spoiled, the failure told.
#include "PrintCommand.h"

#include "PrintScreenPort.h"
#include "SpoiledLeafQuestion.h"
#include "context/AppContext.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "register/ChequeRegister.h"

#include <QWidget>

namespace kivo {

void PrintCommand::record(const Run &run)
{
    // A new cheque is recorded, a reprint's rows made live again.
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    const QString printer = QString::fromUtf8(printerKindInfo(run.request.printer()).storedText);
    chequeRegister.RecordPrintedCheque(run.cheque, printer, run.newCheque, run.words);
}

bool PrintCommand::leafSpentAfterFailure(const Run &run)
{
    const ChequeData &c = run.cheque;
    switch (SpoiledLeafQuestion(m_dm.Conexao(), *m_context.prompt, m_dm.environment(), m_dm.TD)
                .afterPrint(run.outcome, c.bankCode, c.agency, c.account, c.chequeNumber, run.deviceError)) {
    case SpoiledLeafQuestion::Answer::NotAsked:
        // A database without the ledger keeps a failed print in the register, as it always did.
        record(run);
        return true;
    case SpoiledLeafQuestion::Answer::LeftFree:
        return false;
    case SpoiledLeafQuestion::Answer::Voided:
    case SpoiledLeafQuestion::Answer::NotRecorded: // the clerk says it is spoiled: never offered again
        return true;
    }
    return true;
}

bool PrintCommand::showFailure(std::exception_ptr failure)
{
    if (!failure)
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const ProgramTermination &) {
        return false;
    } catch (...) {
        return UnhandledErrorHandler::handle(m_screen.window(), failure);
    }
}

} // namespace kivo
