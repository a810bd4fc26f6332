/*
 * Every action first refuses an empty list. Deleting asks for confirmation; voiding needs the
 * ledger schema and a VoidQuestion answer. Both rerun the search afterwards so the grid shows the
 * change.
 */
#include "TfrmChequeRel.h"

#include "ChequeListCsv.h"
#include "Error.h"
#include "PrintedChequeDeletion.h"
#include "VoidQuestion.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "ledger/LeafVoids.h"
#include "module/TDM.h"
#include "schema/SchemaCheck.h"

// The register screen's actions on the listed cheques: deleting or voiding one and exporting the list.

namespace kivo {

void TfrmChequeRel::btnExcluirChequeClick()
{
    if (refuseEmptyList(QStringLiteral("Nenhum cheque selecionado!")))
        return;
    // Cancel is the default button, and only Ok goes on; the current row's NUMERO identifies the
    // cheque.
    const PromptMessage question{QStringLiteral("Confirma"), PrintedChequeDeletion::question(CDSLocaliza),
                                 PromptIcon::Question, Ok | Cancel, Cancel};
    if (m_context.prompt->ask(question) != Ok)
        return;
    PrintedChequeDeletion::markDeleted(m_dm, CDSLocaliza.value(QStringLiteral("NUMERO")));
    frm_Cheque_RelClick();
}

void TfrmChequeRel::btnInutilizarClick()
{
    if (refuseEmptyList(QStringLiteral("Nenhum cheque selecionado!")))
        return;
    if (!SchemaCheck::read(m_dm.Conexao()).hasLedger()) {
        m_context.prompt->show(QStringLiteral("Atenção"), SchemaCheck::ledgerMissingMessage(), PromptIcon::Warning);
        return;
    }
    const QString cheque = CDSLocaliza.value(QStringLiteral("CHEQUE")).toString().trimmed();
    const std::optional<VoidQuestion::Answer> answer = VoidQuestion::ask(*m_context.prompt, cheque);
    if (!answer)
        return;
    // An empty string from voidPrinted means the void was recorded. Any other text is the reason
    // for refusal, which is shown, and the list is not refreshed.
    const QString refusal = LeafVoids(m_dm.Conexao(), *m_context.environment)
                                .voidPrinted(CDSLocaliza.value(QStringLiteral("NUMERO")).toInt(), answer->reason,
                                             answer->description);
    if (!refusal.isEmpty()) {
        m_context.prompt->show(QStringLiteral("Atenção"), refusal, PromptIcon::Warning);
        return;
    }
    frm_Cheque_RelClick();
}

void TfrmChequeRel::btnExportarClick()
{
    if (refuseEmptyList(QStringLiteral("É Necessário Fazer uma Pesquisa Antes de Exportar")))
        return;
    // An empty path means the dialog was cancelled, and nothing is written.
    const QString path = chooseExportFile(QStringLiteral("Cheques Impressos.csv"));
    if (path.isEmpty())
        return;
    try {
        // The inconsistencies flag comes from the last search, not from the checkbox as it is now,
        // so the file matches what the grid lists. An Error is shown, and the success message is
        // skipped.
        ChequeListCsv::write(path, ChequeListCsv::build(CDSLocaliza, m_lastFilter.inconsistencies));
    } catch (const Error &error) {
        m_context.prompt->show(QStringLiteral("Erro"), error.message(), PromptIcon::Error);
        return;
    }
    m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Lista de cheques exportada para o arquivo ") + path,
                           PromptIcon::Information);
}

} // namespace kivo
