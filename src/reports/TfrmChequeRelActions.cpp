#include "TfrmChequeRel.h"

#include "ChequeListCsv.h"
#include "Error.h"
#include "PrintedChequeDeletion.h"
#include "context/AppContext.h"
#include "context/Prompt.h"

// The register screen's actions on the listed cheques: deleting one and exporting the list.

namespace kivo {

void TfrmChequeRel::btnExcluirChequeClick()
{
    if (refuseEmptyList(QStringLiteral("Nenhum cheque selecionado!")))
        return;
    const PromptMessage question{QStringLiteral("Confirma"), PrintedChequeDeletion::question(CDSLocaliza),
                                 PromptIcon::Question, Ok | Cancel, Cancel};
    if (m_context.prompt->ask(question) != Ok)
        return;
    PrintedChequeDeletion::markDeleted(m_dm, CDSLocaliza.value(QStringLiteral("NUMERO")));
    frm_Cheque_RelClick();
}

void TfrmChequeRel::btnExportarClick()
{
    if (refuseEmptyList(QStringLiteral("É Necessário Fazer uma Pesquisa Antes de Exportar")))
        return;
    const QString path = chooseExportFile(QStringLiteral("Cheques Impressos.csv"));
    if (path.isEmpty())
        return;
    try {
        ChequeListCsv::write(path, ChequeListCsv::build(CDSLocaliza, m_lastFilter.inconsistencies));
    } catch (const Error &error) {
        m_context.prompt->show(QStringLiteral("Erro"), error.message(), PromptIcon::Error);
        return;
    }
    m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Lista de cheques exportada para o arquivo ") + path,
                           PromptIcon::Information);
}

} // namespace kivo
