/*
 * Checks how TemplateNameQuestion asks for a report template name against a ScriptedPrompt that
 * plays back queued answers and records every box and message it is shown. Each case queues the
 * typed answers, runs askNew or askRename, then compares the returned name and the texts shown, in
 * order. A second test checks the captions and icons of the box and of the two kinds of message.
 */
#include "ScriptedPrompt.h"
#include "TemplateNameQuestion.h"

#include <functional>
#include <gtest/gtest.h>

namespace kivo::test {
namespace {

// Text of the box asking for a new name; a rename box shows the current name after its newline
// instead.
const QString newName = QStringLiteral("Nome do Relatório\n");
// Warning shown after a blank answer, before asking again or giving up.
const QString invalid = QStringLiteral("Nome de Relatório Inválido");
const QString notSaved = QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo");

TEST(TemplateNameQuestion, TypedNamesCancelsAndBlanks)
{
    using OnBlank = TemplateNameQuestion::OnBlank;
    // One scripted dialogue: the answers to type, the name expected back and every text expected
    // on screen.
    struct Case {
        const char *label;
        std::function<std::optional<QString>(Prompt &)> ask;
        // Answers are used one per box, in order; std::nullopt plays a cancelled box.
        QList<std::optional<QString>> typed; // nothing: the box cancelled
        std::optional<QString> name;
        QStringList shown;
    };
    // Binds the blank policy so both question kinds fit the same ask signature.
    const auto askNew = [](OnBlank onBlank) { return [onBlank](Prompt &p) { return TemplateNameQuestion::askNew(p, onBlank); }; };
    const auto rename = [](Prompt &p) { return TemplateNameQuestion::askRename(p, QStringLiteral("Lista Antiga")); };
    const Case cases[] = {
        {"a new name without its blanks", askNew(OnBlank::AskAgain), {QStringLiteral("  Lista Março ")},
         QStringLiteral("Lista Março"), {newName}},
        {"blanks ask again until a name comes", askNew(OnBlank::AskAgain), {QStringLiteral("   "), QString(), QStringLiteral("Nova")},
         QStringLiteral("Nova"), {newName, invalid, newName, invalid, newName}},
        {"a blank gives up where asked once", askNew(OnBlank::GiveUp), {QStringLiteral(" ")}, std::nullopt, {newName, invalid}},
        {"a cancelled new name tells it was not saved", askNew(OnBlank::AskAgain), {std::nullopt}, std::nullopt,
         {newName, notSaved}},
        {"a cancel after a blank", askNew(OnBlank::AskAgain), {QStringLiteral(""), std::nullopt}, std::nullopt,
         {newName, invalid, newName, notSaved}},
        {"a rename proposes the current name", rename, {QStringLiteral(" Lista Nova")}, QStringLiteral("Lista Nova"),
         {QStringLiteral("Novo nome do Relatório\nLista Antiga")}},
        {"a cancelled rename says nothing", rename, {std::nullopt}, std::nullopt,
         {QStringLiteral("Novo nome do Relatório\nLista Antiga")}},
        {"a blank rename is refused once", rename, {QStringLiteral("  ")}, std::nullopt,
         {QStringLiteral("Novo nome do Relatório\nLista Antiga"), invalid}},
    };
    for (const Case &c : cases) {
        // Names the failing case in the output, as all cases run in one test.
        SCOPED_TRACE(c.label);
        ScriptedPrompt prompt;
        for (const auto &text : c.typed)
            prompt.answerInput(text);
        EXPECT_EQ(c.ask(prompt), c.name);
        EXPECT_EQ(prompt.texts(), c.shown);
    }
}

TEST(TemplateNameQuestion, TheBoxAndTheWarningsSayWhatTheyAreAbout)
{
    ScriptedPrompt prompt;
    prompt.answerInput(QStringLiteral(" "));
    // One blank answer, then the script has no answers left.
    TemplateNameQuestion::askNew(prompt, TemplateNameQuestion::OnBlank::AskAgain); // then cancelled
    // Expected order: name box, blank warning, name box again, not-saved notice.
    ASSERT_EQ(prompt.shown().size(), 4);
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("Gerador de Relatórios"));
    EXPECT_EQ(prompt.shown()[1].message.caption, QStringLiteral("Validação"));
    EXPECT_EQ(prompt.shown()[1].message.icon, PromptIcon::Warning);
    EXPECT_EQ(prompt.shown()[3].message.caption, QStringLiteral("Atenção"));
    EXPECT_EQ(prompt.shown()[3].message.icon, PromptIcon::Information);
}

} // namespace
} // namespace kivo::test
