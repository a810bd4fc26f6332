/*
 * Serves one screen's reports from the template store through the data module's connection and
 * transactions. LoadReportTemplate applies the pair's default template, or keeps the built-in
 * design when it cannot be read. When CADCLI asks for it, the same method stamps program and time
 * labels into every page footer. setDefaultTemplate and importFrom clear the pair's defaults with
 * SQL inside the transaction that the following save commits. EditReportTemplates opens the
 * manager dialog on this module.
 */
#include "TdmRelatorios.h"

#include "report/designer/ReportDesignerDialog.h"

#include "ReportTemplateTable.h"
#include "TFRelatorio.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "DatabaseError.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "module/ShowConstraintError.h"
#include "module/TDM.h"
#include "report/Report.h"
#include "report/ReportTemplateError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kivo {

namespace {
// Stamp labels are recognised by these names, so a repeated stamp replaces the earlier one.
const QString stampProgram = QStringLiteral("KivoCarimboPrograma");
const QString stampTime = QStringLiteral("KivoCarimboHora");
// Tall enough for both stamps: the lower one sits at 6 with height 3.5, ending at 9.5.
constexpr double minimumFooterHeight = 10;

ReportElement stampLabel(const QString &name, const QString &text, double top, double pointSize)
{
    ReportElement e;
    e.name = name;
    e.text = text;
    e.left = 20;
    e.top = top;
    e.width = 150;
    e.height = 3.5;
    // Each label has a fixed position and size; only its name, text, top and point size vary.
    e.font = {QStringLiteral("Roman 20cpi"), pointSize};
    return e;
}
} // namespace

TdmRelatorios::TdmRelatorios(TDM &dm, AppContext &context, Settings settings)
    : m_dm(dm), m_context(context), m_settings(std::move(settings))
{
    // The designer opener may be empty; btnAlterarClick checks for that before use.
    designer = ReportDesignerDialog::opener(m_context, m_settings.resolveInstallPath);
}

fb::Attachment &TdmRelatorios::conexao()
{
    return m_dm.Conexao();
}

int TdmRelatorios::nroScript()
{
    // The script number is queried once and then cached for the module's lifetime.
    if (!m_nroScript) {
        fb::Transaction transaction = conexao().begin(fb::TransactionOptions::readOnlyCommitted());
        m_nroScript = fb::queryValue(transaction, QStringLiteral("SELECT MAX(NROSCRIPT) FROM VERSAO")).toInt();
        transaction.commit();
    }
    return *m_nroScript;
}

bool TdmRelatorios::stampRequested()
{
    // Asked again on every load, so a change to DATAHORAREL applies without a restart. Only the
    // text "S" enables the stamp.
    fb::Transaction transaction = conexao().begin(fb::TransactionOptions::readOnlyCommitted());
    const QVariant value = fb::queryValue(transaction, QStringLiteral("SELECT FIRST 1 DATAHORAREL FROM CADCLI"));
    transaction.commit();
    return value.toString() == QLatin1String("S");
}

void TdmRelatorios::stampFooters(ReportTemplate &design, const QString &programLine, const QString &timeLine)
{
    for (auto &band : design.bands) {
        if (band.type != BandType::PageFooter)
            continue;
        // Footers below the minimum are raised to it, and taller ones keep their height.
        band.height = qMax(band.height, minimumFooterHeight);
        std::erase_if(band.elements, [](const ReportElement &e) { return e.name == stampProgram || e.name == stampTime; });
        band.elements.push_back(stampLabel(stampProgram, programLine, 3, 8));
        band.elements.push_back(stampLabel(stampTime, timeLine, 6, 7));
    }
}

void TdmRelatorios::LoadReportTemplate(QObject *screen, const QString &screenName, Report &report)
{
    nroScript();
    // A separate table limited to PADRAO 'S'. If several rows are marked, the first by name is
    // used.
    ReportTemplateTable defaults(screenName, report.objectName());
    defaults.onlyDefaults();
    defaults.open(conexao());
    if (!defaults.isEmpty()) {
        try {
            report.setDesign(ReportTemplate::fromJson(defaults.value(QStringLiteral("LAYOUT")).toByteArray()));
        } catch (const ReportTemplateError &error) {
            report.restoreBuiltInDesign();
            const int codigo = defaults.value(QStringLiteral("CODIGO")).toInt();
            // The warning is shown once per CODIGO for the life of this module; later loads fall
            // back silently.
            if (!m_unreadableDefaultsShown.contains(codigo)) {
                m_unreadableDefaultsShown.insert(codigo);
                m_context.prompt->show(
                    QStringLiteral("Atenção"),
                    QStringLiteral("O modelo padrão \"%1\" deste relatório não pôde ser lido: %2\r\n"
                                   "O relatório será impresso com o layout original.")
                        .arg(defaults.value(QStringLiteral("NOME")).toString(), error.message()),
                    PromptIcon::Warning);
            }
        }
    }
    defaults.close();

    if (!stampRequested())
        return;
    // For example, with programName "FATURA", version "8.0" and script 312, the line ends "(fatura
    // - 8.0 - 312)".
    const QString programLine = QStringLiteral("Korvane S/C Ltda. Software - (") + m_settings.programName.toLower() +
                                QStringLiteral(" - ") + m_settings.version + QStringLiteral(" - ") +
                                QString::number(nroScript()) + QLatin1Char(')');
    const QDateTime now = m_context.clock->now();
    const QString timeLine = now.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                             now.toString(QStringLiteral("hh:mm"));
    // Every Report under the screen is stamped, and so is the given report even when it is not one
    // of the screen's children.
    QList<Report *> reports = screen ? screen->findChildren<Report *>() : QList<Report *>{};
    if (!reports.contains(&report))
        reports << &report;
    for (Report *r : reports)
        stampFooters(r->design(), programLine, timeLine);
}

bool TdmRelatorios::save(CachedTable &table)
{
    return m_dm.save(table);
}

bool TdmRelatorios::executeInSave(const QString &sql, const QVariantList &params)
{
    // Starts the TD transaction on the data module. On success it is left open, so several
    // statements and the next save commit together.
    m_dm.startTransaction(m_dm.TD);
    try {
        fb::execute(*m_dm.activeTransaction, sql, params);
    } catch (const DatabaseError &error) {
        // On a database error the transaction is rolled back and dropped, and the constraint
        // message is shown.
        m_dm.activeTransaction->rollback();
        m_dm.activeTransaction.reset();
        ShowConstraintError(*m_context.prompt, *m_context.environment, error.message());
        return false;
    }
    return true;
}

bool TdmRelatorios::beginClearingDefaults(const QString &screenName, const QString &reportName)
{
    // Clears PADRAO for the whole pair, including rows the list has not read.
    return executeInSave(QStringLiteral("UPDATE RB_RELATORIOS SET PADRAO = 'N'"
                                        " WHERE PASTA = 0 AND FORMULARIO = ? AND COMPONENTE = ?"),
                         {screenName, reportName});
}

bool TdmRelatorios::setDefaultTemplate(ReportTemplateTable &table, std::optional<int> codigo)
{
    if (!beginClearingDefaults(table.screenName(), table.reportName()))
        return false;
    // For example, with codigo 7 every row of the pair first gets 'N' and then row 7 gets 'S'.
    // With no code, the pair is left without a default.
    if (codigo && !executeInSave(QStringLiteral("UPDATE RB_RELATORIOS SET PADRAO = 'S'"
                                                " WHERE PASTA = 0 AND CODIGO = ? AND FORMULARIO = ? AND COMPONENTE = ?"),
                                 {*codigo, table.screenName(), table.reportName()}))
        return false;
    return save(table); // commits, with any change still pending in the list
}

void TdmRelatorios::importFrom(const QString &folder, const QString &screenName, const QString &fileName, Report &report)
{
    const QString path = QDir(folder).filePath(fileName);
    // A missing folder setting, a missing file or an unreadable file each end the import with no
    // message.
    if (folder.isEmpty() || !QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray layout = file.readAll();
    file.close();
    ReportTemplate::fromJson(layout); // refuses a file that is not a template before touching the store

    ReportTemplateTable table(screenName, report.objectName());
    table.open(conexao());
    if (!beginClearingDefaults(table.screenName(), table.reportName()))
        return;
    table.appendTemplate(fileName, layout, m_context.clock->now());
    // The imported row, named after its file, becomes the pair's only default.
    table.setValue(QStringLiteral("PADRAO"), QStringLiteral("S"));
    table.post();
    if (!save(table))
        return;
    // For example, "CHEQUE.RTM" is renamed "_IMPORTADO_CHEQUE.RTM" so it is not imported again.
    // Any earlier file of that name is removed first, because QFile::rename does not overwrite.
    const QString imported = QDir(folder).filePath(QStringLiteral("_IMPORTADO_") + fileName);
    QFile::remove(imported);
    QFile::rename(path, imported);
}

void TdmRelatorios::ImportReportTemplate(const QString &screenName, const QString &fileName, Report &report)
{
    if (!m_settings.resolveInstallPath)
        return;
    // Both folders are tried in turn. If both hold the file, two rows are added and the second
    // becomes the default.
    importFrom(m_settings.resolveInstallPath(QStringLiteral("RTM")), screenName, fileName, report);
    importFrom(m_settings.resolveInstallPath(QStringLiteral("D")), screenName, fileName, report);
}

void TdmRelatorios::EditReportTemplates(const QString &screenName, Report &report, QWidget *parent)
{
    // The dialog runs modally and is destroyed when exec returns.
    TFRelatorio manager(*this, screenName, report, parent);
    manager.exec();
}

} // namespace kivo
