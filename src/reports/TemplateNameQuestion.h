#pragma once

#include <QString>
#include <optional>

namespace kivo {

class Prompt;

// The name of a template, as the template manager asks it in an input box: what was typed
// without the blanks around it. A blank name is refused with a warning.
class TemplateNameQuestion {
public:
    enum class OnBlank { AskAgain, GiveUp };

    // The name of a new template; a cancelled box tells that the template was not saved.
    static std::optional<QString> askNew(Prompt &prompt, OnBlank onBlank);
    // The new name of a stored template, its current name proposed; cancelling says nothing.
    static std::optional<QString> askRename(Prompt &prompt, const QString &current);
};

} // namespace kivo
