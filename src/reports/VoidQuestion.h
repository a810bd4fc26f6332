#pragma once

#include "ledger/LeafVoids.h"

#include <optional>

namespace kivo {

class Prompt;

// "Inutilizar" of the printed-cheques list asks why: the reason's letter (I, C, E or O) and,
// for 'O', a description, asked again until it is given or the clerk cancels.
struct VoidQuestion {
    struct Answer {
        LeafVoids::Reason reason;
        QString description;
    };
    // Nothing when the clerk cancelled. `cheque` names the cheque in the questions.
    static std::optional<Answer> ask(Prompt &prompt, const QString &cheque);
    static QString reasonLabel(const QString &cheque);
};

} // namespace kivo
