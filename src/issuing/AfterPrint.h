#pragma once

#include "devices/PrintOutcome.h"
#include "report/SentPages.h"

namespace kivo {

class PrintScreenPort;

// What the print commands do once a print answered (PrintOutcome, the devices' one table of
// what each kind's answers mean): the single cheque, the grouped run and the copies decide
// here and nowhere else.
//
// | delivery       | stamp the document, focus the next | record in the register | ask about the leaf |
// |----------------|------------------------------------|------------------------|--------------------|
// | not sent       | no                                 | no                     | no                 |
// | printed        | yes                                | yes                    | no                 |
// | device failure | no (the number may not be on paper)| no                     | yes (it may be spoiled: SpoiledLeafQuestion; a database without the ledger records it as printed) |
struct AfterPrint {
    bool stampDocument = false;
    bool record = false;
    bool askAboutLeaf = false;
    Aftermath aftermath = Aftermath::None;

    static AfterPrint of(PrintOutcome outcome);

    // What a page report's job sent: printed when the printer received any page.
    static PrintOutcome outcomeOf(const SentPages &sent);

    // Closes the screen, or ends the program (ProgramTermination), as the aftermath asks.
    void finish(PrintScreenPort &screen) const;
};

} // namespace kivo
