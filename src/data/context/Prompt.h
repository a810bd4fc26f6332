#pragma once

#include <QString>
#include <optional>

namespace kivo {

enum class PromptIcon { None, Information, Warning, Error, Question };

// Buttons combine as flags; the answer is always exactly one of them.
enum PromptButton : int {
    NoButton = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
};

struct PromptMessage {
    QString caption;
    QString text;
    PromptIcon icon = PromptIcon::None;
    int buttons = Ok;
    PromptButton defaultButton = Ok;
};

// Every modal message, question and input box of the program goes through here,
// so that tests can answer them and read what was shown.
class Prompt {
public:
    virtual ~Prompt() = default;

    // Shows the message modally and returns the button chosen.
    virtual PromptButton ask(const PromptMessage &message) = 0;

    // An input box: the text typed, or nothing when the user cancelled.
    virtual std::optional<QString> input(const QString &caption, const QString &label,
                                         const QString &value) = 0;

    // A message with an OK button only.
    void show(const QString &caption, const QString &text, PromptIcon icon = PromptIcon::None);

    // A Yes/No question; true for Yes.
    bool confirm(const QString &caption, const QString &text, PromptIcon icon = PromptIcon::Question,
                 PromptButton defaultButton = Yes);
};

} // namespace kivo
