/*
 * Implements the manager's commands, each acting on the table row whose CODIGO the selected line
 * carries. Changing commands first pass locateChangeable, which refuses supplied templates with a
 * message. Copying needs only locateSelected, since a supplied template may be copied. New rows go
 * through storeNew: append, post, save, then list again. Choosing or clearing the default is
 * delegated to the module's setDefaultTemplate, which runs in the same transaction as the save.
 */
#include "TFRelatorio.h"

#include "Error.h"
#include "ReportTemplateTable.h"
#include "TdmRelatorios.h"
#include "TemplateNameQuestion.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "report/Report.h"

#include <QPrintPreviewWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

// The template manager's commands on the stored templates: add, design, delete, rename, copy,
// choose the default or go back to the built-in design, save.

namespace kivo {

// Three outcomes: no located row returns false without a message; a template that is not supplied
// returns true with the cursor on its row; a supplied template shows the refusal and returns
// false.
bool TFRelatorio::locateChangeable(const QString &refusal)
{
    if (!locateSelected())
        return false;
    if (!m_table->isSupplied())
        return true;
    m_module.context().prompt->show(QStringLiteral("Atenção"), refusal, PromptIcon::Information);
    return false;
}

void TFRelatorio::btnIncluirClick()
{
    Abilita();
    QByteArray layout;
    try {
        // The layout is taken before the name is asked. A serialisation failure is reported as an
        // Error, and no row is added.
        layout = SourceReport.design().toJson();
        ReportComponent.setDesign(SourceReport.design());
    } catch (const std::exception &) {
        throw Error(QStringLiteral("Falha ao Restaurar Layout Laser"));
    }
    Prompt &prompt = *m_module.context().prompt;
    // When the name question is cancelled, nothing is stored, but ReportComponent already holds
    // the source design.
    if (const std::optional<QString> name = TemplateNameQuestion::askNew(prompt, TemplateNameQuestion::OnBlank::AskAgain))
        storeNew(*name, layout);
}

void TFRelatorio::storeNew(const QString &name, const QByteArray &layout)
{
    m_table->appendTemplate(name, layout, m_module.context().clock->now());
    // post moves the filled row into the table's pending changes. The list is rebuilt only if the
    // save succeeds, so it then shows the numbered new row.
    m_table->post();
    if (m_module.save(*m_table))
        Listar();
}

void TFRelatorio::btnAlterarClick()
{
    if (!locateChangeable(QStringLiteral("Esse Relatório não Pode Sofrer Alteração\r\nSe Desejar Altera-lo Clique em "
                                        "\"Opções\" >> \"Copiar\" e Salve com outro nome!")))
        return;
    Prompt &prompt = *m_module.context().prompt;
    if (!m_module.designer) {
        prompt.show(QStringLiteral("Atenção"), QStringLiteral("O editor visual de relatórios não está disponível nesta versão."),
                    PromptIcon::Information);
        return;
    }
    // The stored layout is kept so the report can be put back when the change is declined or the
    // save fails.
    const QByteArray stored = m_table->value(layoutColumn).toByteArray();
    ReportComponent.setDesign(ReportTemplate::fromJson(stored));
    // The designer hands its work back without asking: the one question is this one.
    const bool changed = m_module.designer(ReportComponent, this);
    if (changed && prompt.ask({QStringLiteral("Salvar alterações"),
                               QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"),
                               PromptIcon::Question, Yes | No, Yes}) == Yes) {
        m_table->edit();
        m_table->setValue(layoutColumn, ReportComponent.design().toJson());
        m_table->post();
        if (!m_module.save(*m_table))
            ReportComponent.setDesign(ReportTemplate::fromJson(stored));
    } else {
        ReportComponent.setDesign(ReportTemplate::fromJson(stored));
    }
    // In every outcome the preview is redrawn from whatever design ReportComponent now holds.
    m_previewEmpty = false;
    ppViewer->updatePreview();
}

void TFRelatorio::btnExcluirClick()
{
    if (!locateChangeable(QStringLiteral("Esse Relatório não Pode ser Excluído\r\nSe Desejar Altera-lo Clique em "
                                        "\"Opções\" >> \"Copiar\"")))
        return;
    Prompt &prompt = *m_module.context().prompt;
    if (prompt.ask({QStringLiteral("Excluir Relatório"), QStringLiteral("Confirma Exclusão do Relatório Selecionado?"),
                    PromptIcon::Question, Yes | No, Yes}) != Yes)
        return;
    // The row is located again after the confirmation. If it is gone, an error is shown and no
    // other row is removed.
    if (!locateSelected()) {
        prompt.show(QStringLiteral("Falha Excluir"), QStringLiteral("Falha ao Tentar Excluir Relatório"), PromptIcon::Error);
        return;
    }
    m_table->remove();
    if (m_module.save(*m_table)) {
        {
            // Deleting the current item would otherwise make another line current and load its
            // design through selectLine.
            const QSignalBlocker blocker(lvRelatorios);
            delete lvRelatorios->currentItem();
        }
        clearSelection();
    }
}

void TFRelatorio::mnRenomearClick()
{
    if (!locateChangeable(QStringLiteral("Esse Relatório não Pode Sofre Alteração\r\nSe Desejar Altera-lo Clique em "
                                        "\"Opções\" >> \"Copiar\"")))
        return;
    const std::optional<QString> name = TemplateNameQuestion::askRename(*m_module.context().prompt, selectedName());
    if (!name)
        return;
    m_table->edit();
    m_table->setValue(nomeColumn, *name);
    m_table->post();
    // Only the tree text is updated; the line keeps its position until the next Listar re-sorts by
    // name.
    if (m_module.save(*m_table))
        lvRelatorios->currentItem()->setText(0, *name);
}

void TFRelatorio::mnCopiarClick()
{
    // Only locateSelected is needed here, since supplied templates may be copied. The copy is a
    // new row with PADRAO "N" and its own CODIGO.
    if (!locateSelected())
        return;
    const QByteArray layout = m_table->value(layoutColumn).toByteArray();
    Prompt &prompt = *m_module.context().prompt;
    if (const std::optional<QString> name = TemplateNameQuestion::askNew(prompt, TemplateNameQuestion::OnBlank::AskAgain))
        storeNew(*name, layout);
}

bool TFRelatorio::saveDefault(std::optional<int> key)
{
    return m_module.setDefaultTemplate(*m_table, key);
}

void TFRelatorio::btnPadraoClick()
{
    if (m_table->isEmpty())
        return;
    // With no line selected, selectedKey is empty, so the default is only cleared. The list is
    // reread whether or not the save succeeded.
    saveDefault(selectedKey());
    Desabilita();
    Listar();
}

void TFRelatorio::btnOriginalClick()
{
    if (m_table->isEmpty())
        return;
    Prompt &prompt = *m_module.context().prompt;
    // The preselected answer is No. On Yes, every template of the pair loses PADRAO, so prints
    // fall back to the built-in design.
    if (prompt.ask({QStringLiteral("Atenção"), QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"),
                    PromptIcon::Question, Yes | No, No}) != Yes)
        return;
    if (!saveDefault(std::nullopt))
        return;
    Desabilita();
    Listar();
    prompt.show(QStringLiteral("Atenção"),
                QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."),
                PromptIcon::Information);
}

void TFRelatorio::btnOKClick()
{
    Prompt &prompt = *m_module.context().prompt;
    // Sends whatever changes are still pending in the table, then reports the outcome.
    if (m_module.save(*m_table))
        prompt.show(QStringLiteral("Atenção"), QStringLiteral("Informações salvas com sucesso!"), PromptIcon::Information);
    else
        prompt.show(QStringLiteral("Erro"), QStringLiteral("Ocorreu algum erro! O layout não foi salvo!"), PromptIcon::Error);
    Desabilita();
}
} // namespace kivo
