/*
 * Gathers, page by page, the cheques of a grouped run whose fields would print cut, names them,
 * and asks once whether to print the run.
 */
#include "GroupedCutText.h"

#include "context/Prompt.h"
#include "report/ChequeLayout.h"

#include <algorithm>

namespace kivo {

namespace {

// At most this many cheque lines are named; the rest are only counted.
constexpr int namedAtMost = 20;

bool hasCutText(const RenderedPage &page)
{
    return std::any_of(page.items.cbegin(), page.items.cend(), [](const RenderedItem &item) { return item.cut; });
}

} // namespace

bool GroupedCutText::accepted(const ReportDocument &pages, const std::function<QString(int row)> &chequeOfRow,
                              Prompt &prompt)
{
    QStringList cheques;
    for (const RenderedPage &page : pages.pages) {
        if (!hasCutText(page))
            continue;
        // Each page with a cut item is measured alone, so its fields are attributed only to the
        // rows on that page.
        ReportDocument alone;
        alone.pages = {page};
        const QString fields = cutChequeFields(alone).join(QStringLiteral(", "));
        if (fields.isEmpty())
            continue;
        // Every row on the page is listed with that page's whole field list.
        for (const int row : page.rows)
            cheques << chequeOfRow(row) + QStringLiteral(": ") + fields;
    }
    if (cheques.isEmpty())
        return true;
    QString list = cheques.mid(0, namedAtMost).join(QStringLiteral("\r\n"));
    // For example, 25 listed cheques show the first 20 lines followed by "e mais 5 cheques".
    if (cheques.size() > namedAtMost)
        list += QStringLiteral("\r\ne mais %1 cheques").arg(cheques.size() - namedAtMost);
    const QString text =
        QStringLiteral("Não cabe no cheque, nem no menor tamanho de letra legível, e será impresso cortado:\r\n%1\r\n"
                       "Deseja imprimir os cheques assim mesmo?")
            .arg(list);
    return prompt.confirm(QStringLiteral("Confirma"), text, PromptIcon::Warning, No);
}

} // namespace kivo
