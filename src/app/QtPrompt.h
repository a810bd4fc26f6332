#pragma once

#include "context/Prompt.h"

#include <QPointer>
#include <QWidget>

namespace kivo {

// The real prompt: modal message boxes and input boxes over the window in front.
class QtPrompt final : public Prompt {
public:
    explicit QtPrompt(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    PromptButton ask(const PromptMessage &message) override;
    std::optional<QString> input(const QString &caption, const QString &label, const QString &value) override;

    // The program's texts break lines with CR; the toolkit with LF.
    static QString displayText(const QString &text);
    // How wide a box must be for the window system to show its whole caption.
    static int widthForCaption(const QWidget &box, const QString &caption);

private:
    QPointer<QWidget> m_parent;
};

} // namespace kivo
