/*
 * Maps a print outcome to the follow-up steps the print commands take, and carries out the
 * screen's aftermath.
 */
#include "AfterPrint.h"

#include "PrintScreenPort.h"
#include "module/ProgramTermination.h"

namespace kivo {

AfterPrint AfterPrint::of(PrintOutcome outcome)
{
    AfterPrint after;
    // Only a printed delivery stamps and records, and only a device failure asks about the leaf,
    // so "not sent" triggers none of the three.
    after.stampDocument = outcome.delivery == Delivery::Printed;
    after.record = outcome.delivery == Delivery::Printed;
    after.askAboutLeaf = outcome.delivery == Delivery::DeviceFailure;
    after.aftermath = outcome.aftermath;
    return after;
}

PrintOutcome AfterPrint::outcomeOf(const SentPages &sent)
{
    return sent.isEmpty() ? PrintOutcome::notSent() : PrintOutcome::printed();
}

void AfterPrint::finish(PrintScreenPort &screen) const
{
    // Any other aftermath, None included, leaves the screen open; EndProgram throws instead of
    // returning.
    if (aftermath == Aftermath::CloseScreen)
        screen.close();
    else if (aftermath == Aftermath::EndProgram)
        throw ProgramTermination(1);
}

} // namespace kivo
