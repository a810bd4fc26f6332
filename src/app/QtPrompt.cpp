#include "QtPrompt.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kivo {

namespace {

QMessageBox::Icon iconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonPair {
    PromptButton ours;
    QMessageBox::StandardButton theirs;
};

constexpr ButtonPair Buttons[] = {
    {Ok, QMessageBox::Ok},       {Cancel, QMessageBox::Cancel}, {Yes, QMessageBox::Yes},
    {No, QMessageBox::No},       {Abort, QMessageBox::Abort},   {Retry, QMessageBox::Retry},
    {Ignore, QMessageBox::Ignore},
};

} // namespace

QString QtPrompt::displayText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

PromptButton QtPrompt::ask(const PromptMessage &message)
{
    QMessageBox box(iconOf(message.icon), message.caption, displayText(message.text),
                    QMessageBox::NoButton, m_parent);
    for (const ButtonPair &b : Buttons) {
        if (!(message.buttons & b.ours))
            continue;
        box.addButton(b.theirs);
        if (b.ours == message.defaultButton)
            box.setDefaultButton(b.theirs);
    }
    const auto chosen = QMessageBox::StandardButton(box.exec());
    for (const ButtonPair &b : Buttons)
        if (b.theirs == chosen)
            return b.ours;
    // Closed with Esc or the title bar: the box's escape answer.
    return (message.buttons & Cancel) ? Cancel : (message.buttons & No) ? No : message.defaultButton;
}

std::optional<QString> QtPrompt::input(const QString &caption, const QString &label, const QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, displayText(label), QLineEdit::Normal, value, &ok);
    return ok ? std::optional(text) : std::nullopt;
}

} // namespace kivo
