#include "QtPrompt.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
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

int QtPrompt::widthForCaption(const QWidget &box, const QString &caption)
{
    // The window manager writes the title in a larger, bold font and beside it draws the
    // window's icon and buttons, together about six times the title's height.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(caption) + 6 * metrics.height();
}

std::optional<QString> QtPrompt::input(const QString &caption, const QString &label, const QString &value)
{
    QInputDialog box(m_parent);
    box.setWindowTitle(caption);
    box.setLabelText(displayText(label));
    box.setTextValue(value);
    // A narrow box gets its title cut by the window manager ("Gerad... tórios"). The box
    // sizes itself to its contents, so it is the label that asks for the width.
    if (auto *text = box.findChild<QLabel *>())
        text->setMinimumWidth(widthForCaption(box, caption));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

} // namespace kivo
