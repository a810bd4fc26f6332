/*
 * Builds the OK-only message and the Yes/No question on the single ask entry point that
 * implementations provide.
 */
#include "Prompt.h"

namespace kivo {

void Prompt::show(const QString &caption, const QString &text, PromptIcon icon)
{
    ask({caption, text, icon, Ok, Ok});
}

bool Prompt::confirm(const QString &caption, const QString &text, PromptIcon icon,
                     PromptButton defaultButton)
{
    return ask({caption, text, icon, Yes | No, defaultButton}) == Yes;
}

} // namespace kivo
