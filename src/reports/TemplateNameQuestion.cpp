/*
 * Asks for a template name in a loop through the prompt's input box and returns the text typed,
 * trimmed, or nothing. askNew and askRename differ only in the label, the proposed text and
 * whether a cancel is announced. askRename always gives up on a blank entry.
 */
#include "TemplateNameQuestion.h"

#include "context/Prompt.h"

namespace kivo {

namespace {

enum class OnCancel { Tell, SayNothing };

std::optional<QString> askName(Prompt &prompt, const QString &label, const QString &proposed, OnCancel onCancel,
                               TemplateNameQuestion::OnBlank onBlank)
{
    // Only a cancel or a non-blank entry leaves the loop under AskAgain; a blank entry warns and
    // asks again with the same proposal. Example: "  Lista  " returns "Lista".
    for (;;) {
        const std::optional<QString> name = prompt.input(QStringLiteral("Gerador de Relatórios"), label, proposed);
        if (!name) {
            if (onCancel == OnCancel::Tell)
                prompt.show(QStringLiteral("Atenção"), QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo"),
                            PromptIcon::Information);
            return std::nullopt;
        }
        if (!name->trimmed().isEmpty())
            return name->trimmed();
        prompt.show(QStringLiteral("Validação"), QStringLiteral("Nome de Relatório Inválido"), PromptIcon::Warning);
        if (onBlank == TemplateNameQuestion::OnBlank::GiveUp)
            return std::nullopt;
    }
}

} // namespace

std::optional<QString> TemplateNameQuestion::askNew(Prompt &prompt, OnBlank onBlank)
{
    return askName(prompt, QStringLiteral("Nome do Relatório"), QString(), OnCancel::Tell, onBlank);
}

std::optional<QString> TemplateNameQuestion::askRename(Prompt &prompt, const QString &current)
{
    return askName(prompt, QStringLiteral("Novo nome do Relatório"), current, OnCancel::SayNothing, OnBlank::GiveUp);
}

} // namespace kivo
