/*
 * Exchanges stored templates with .RTM files. Export parses the selected row's layout into
 * ReportComponent and writes it with saveToFile. Import asks for a file and a name, checks that
 * the file is a template, and then stores the file's raw bytes as a new row through storeNew.
 */
#include "TFRelatorio.h"

#include "ReportTemplateTable.h"
#include "TdmRelatorios.h"
#include "TemplateNameQuestion.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "report/Report.h"
#include "report/ReportTemplateError.h"

#include <QFile>

// The template manager's template files: a stored template saved to a file, a file loaded as
// a new template.

namespace kivo {

QString TFRelatorio::exportFileName(const QString &templateName)
{
    QString name = templateName;
    // For example, "Cheque-01.v2" becomes "Cheque01v2.RTM"; spaces and any other characters are
    // kept.
    for (const QChar c : QStringLiteral(",.:/*-\u00B4\"()[]{}|"))
        name.remove(c);
    return name + QStringLiteral(".RTM");
}

void TFRelatorio::mnSalvarArquivoClick()
{
    // Export needs a selected line whose CODIGO is still in the table.
    if (!locateSelected()) {
        m_module.context().prompt->show(QStringLiteral("Validação"), QStringLiteral("Selecione um Relatório"),
                                        PromptIcon::Warning);
        return;
    }
    const QString path = chooseSaveFile(QStringLiteral("Korvane Relatorio (*.RTM)"), exportFileName(selectedName()));
    if (path.isEmpty())
        return;
    // The stored layout is parsed before writing, so an unreadable layout throws here and no file
    // is written.
    ReportComponent.setDesign(ReportTemplate::fromJson(m_table->value(layoutColumn).toByteArray()));
    ReportComponent.design().saveToFile(path);
}

void TFRelatorio::mnCarregarArquivoClick()
{
    const QString path = chooseOpenFile(QStringLiteral("Korvane Relatórios (RTM) (*.RTM);;Todos (*.*) (*)"));
    if (path.isEmpty())
        return;
    // With OnBlank::GiveUp, a blank name ends the import like a cancel.
    const std::optional<QString> name =
        TemplateNameQuestion::askNew(*m_module.context().prompt, TemplateNameQuestion::OnBlank::GiveUp);
    if (!name)
        return;
    ReportTemplate design = ReportTemplate::fromFile(path); // refuses what is not a template of ours
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportTemplateError(QStringLiteral("Não foi possível ler o modelo de relatório \"%1\".").arg(path));
    ReportComponent.setDesign(std::move(design));
    // The stored layout is the file's bytes as read, not a re-serialisation of the parsed design.
    storeNew(*name, file.readAll());
}

} // namespace kivo
