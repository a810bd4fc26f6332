#include "CutTextCheck.h"

#include "context/Prompt.h"
#include "report/ChequeLayout.h"

namespace kivo {

bool CutTextCheck::accepted(const ReportDocument &pages, Prompt &prompt)
{
    const QStringList fields = cutChequeFields(pages);
    if (fields.isEmpty())
        return true;
    const QString text =
        QStringLiteral("Não cabe no cheque, nem no menor tamanho de letra legível, e será impresso cortado: %1.\r\n"
                       "Deseja imprimir o cheque assim mesmo?")
            .arg(fields.join(QStringLiteral(", ")));
    return prompt.confirm(QStringLiteral("Confirma"), text, PromptIcon::Warning, No);
}

} // namespace kivo
