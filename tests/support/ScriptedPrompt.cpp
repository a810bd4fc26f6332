/*
 * Replays queued answers to messages and input boxes and logs each one together with the answer it
 * got. When the queues run out, a message gets its default button and an input box is cancelled.
 */
#include "ScriptedPrompt.h"

namespace kivo::test {

PromptButton ScriptedPrompt::ask(const PromptMessage &message)
{
    const PromptButton answer = m_answers.isEmpty() ? message.defaultButton : m_answers.dequeue();
    m_shown.append({message, answer});
    return answer;
}

std::optional<QString> ScriptedPrompt::input(const QString &caption, const QString &label,
                                             const QString &value)
{
    std::optional<QString> answer = m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
    // An input box is logged as a question whose text is the label and the value on two lines. It
    // is answered Ok when text was supplied and Cancel otherwise, including when a queued answer
    // is std::nullopt.
    m_shown.append({{caption, label + QLatin1Char('\n') + value, PromptIcon::Question, Ok | Cancel, Ok},
                    answer ? Ok : Cancel});
    return answer;
}

QStringList ScriptedPrompt::texts() const
{
    QStringList out;
    for (const auto &s : m_shown)
        out << s.message.text;
    return out;
}

} // namespace kivo::test
