/*
 * Asks the clerk, through Prompt, why a cheque is voided. The reason's letter is asked until one
 * of LeafVoids::reasons() is typed, then for Other a description is asked until it is non-empty.
 * Cancelling either question gives nothing.
 */
#include "VoidQuestion.h"

#include "context/Prompt.h"

namespace kivo {

namespace {
const QString caption = QStringLiteral("Inutilizar Cheque");
} // namespace

QString VoidQuestion::reasonLabel(const QString &cheque)
{
    QStringList lines{QStringLiteral("Motivo da inutilização do cheque Nº %1:").arg(cheque)};
    for (const LeafVoids::Reason reason : LeafVoids::reasons())
        lines << QStringLiteral("%1 - %2").arg(QChar::fromLatin1(char(reason))).arg(LeafVoids::reasonText(reason));
    // The question comes first, then one "letter - text" line per reason, joined by CR LF.
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<VoidQuestion::Answer> VoidQuestion::ask(Prompt &prompt, const QString &cheque)
{
    std::optional<LeafVoids::Reason> reason;
    while (!reason) {
        const std::optional<QString> typed = prompt.input(caption, reasonLabel(cheque), QString());
        if (!typed)
            return std::nullopt;
        // Case and surrounding blanks are ignored, so " x " and "X" are the same answer.
        const QString letter = typed->trimmed().toUpper();
        for (const LeafVoids::Reason known : LeafVoids::reasons())
            if (letter == QChar::fromLatin1(char(known)))
                reason = known;
        if (!reason)
            prompt.show(QStringLiteral("Atenção"), QStringLiteral("Informe o motivo com uma das letras I, C, E ou O."),
                        PromptIcon::Warning);
    }
    QString description;
    if (*reason == LeafVoids::Reason::Other) {
        while (description.isEmpty()) {
            const std::optional<QString> typed =
                prompt.input(caption, QStringLiteral("Descreva o motivo da inutilização:"), QString());
            if (!typed)
                return std::nullopt;
            // Cut to 200 characters; blanks alone count as empty, and the question is asked again.
            description = typed->trimmed().left(200);
        }
    }
    return Answer{*reason, description};
}

} // namespace kivo
