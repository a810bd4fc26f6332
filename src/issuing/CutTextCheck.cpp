/*
 * Stops a cheque with text that would print cut until the clerk confirms it. One entry point
 * judges rendered pages through cutChequeFields. The other judges a device printer through the
 * CutField list its protocol reports. Both pass a message to `confirmed`, which adds the question
 * and defaults to No.
 */
#include "CutTextCheck.h"

#include "context/Prompt.h"
#include "report/ChequeLayout.h"

namespace kivo {

namespace {

const QString printAnyway = QStringLiteral("Deseja imprimir o cheque assim mesmo?");

bool confirmed(const QString &text, Prompt &prompt)
{
    // No is the default button, so pressing Enter without choosing refuses the print.
    return prompt.confirm(QStringLiteral("Confirma"), text + QStringLiteral("\r\n") + printAnyway,
                          PromptIcon::Warning, No);
}

} // namespace

bool CutTextCheck::accepted(const ReportDocument &pages, Prompt &prompt)
{
    const QStringList fields = cutChequeFields(pages);
    // The short-circuit shows no question when no field is cut.
    return fields.isEmpty()
        || confirmed(QStringLiteral("Não cabe no cheque, nem no menor tamanho de letra legível, e será impresso "
                                    "cortado: %1.")
                         .arg(fields.join(QStringLiteral(", "))),
                     prompt);
}

bool CutTextCheck::accepted(PrinterKind kind, const QList<CutField> &fields, Prompt &prompt)
{
    return fields.isEmpty() || confirmed(deviceCutText(kind, fields), prompt);
}

QString CutTextCheck::deviceCutText(PrinterKind kind, const QList<CutField> &fields)
{
    QStringList parts;
    for (const CutField &field : fields)
        parts << QStringLiteral("%1 (só as primeiras %2 letras: \"%3\")").arg(field.caption).arg(field.width).arg(field.printed);
    return QStringLiteral("A impressora %1 imprime cortado: %2.").arg(printerCaption(kind), parts.join(QStringLiteral(", ")));
}

} // namespace kivo
