#pragma once

#include "context/Prompt.h"

#include <QList>
#include <QQueue>

namespace kivo::test {

// Answers messages from a script and keeps a log of everything shown.
// With the script empty, a message gets its default button and an input box is cancelled.
class ScriptedPrompt final : public Prompt {
public:
    struct Shown {
        PromptMessage message;
        PromptButton answer;
    };

    void answer(PromptButton button) { m_answers.enqueue(button); }
    void answerInput(std::optional<QString> text) { m_inputs.enqueue(std::move(text)); }

    PromptButton ask(const PromptMessage &message) override;
    std::optional<QString> input(const QString &caption, const QString &label,
                                 const QString &value) override;

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const; // the text of every message, in order
    void clear() { m_shown.clear(); }

private:
    QQueue<PromptButton> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QList<Shown> m_shown;
};

} // namespace kivo::test
