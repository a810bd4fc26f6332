#pragma once

#include <QSet>
#include <QVariantList>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace kivo {

struct AppContext;
class Report;
struct ReportTemplate;
class CachedTable;
class ReportTemplateTable;
class TDM;
namespace fb {
class Attachment;
}

// The report-template module: the operations the printing screens call to load, import
// and manage the templates of their reports kept in RB_RELATORIOS.
class TdmRelatorios {
public:
    struct Settings {
        QString programName; // the program file's name without extension
        QString version;     // major.minor.release.build
        // ResolveInstallPath of the installation: "RTM" and "D" folders.
        std::function<QString(const QString &kind)> resolveInstallPath;
    };

    // Nothing is read at creation: the data module connects on first use.
    TdmRelatorios(TDM &dm, AppContext &context, Settings settings);

    // Loads the default template of (screen name, report name) into the report, or keeps its
    // design when there is none; a default that cannot be read (another format, a damaged
    // row) is reported once and the report prints with its built-in design. Then stamps the
    // footers of every report of the screen when the entity asks for it
    // (CADCLI.DATAHORAREL = "S").
    void LoadReportTemplate(QObject *screen, const QString &screenName, Report &report);

    // Stores a template file dropped in the report-files folder or the year's data folder as
    // the new default, and renames the file "_IMPORTADO_" + name so it is imported once.
    void ImportReportTemplate(const QString &screenName, const QString &fileName, Report &report);

    // Opens the template manager for the report, modally.
    void EditReportTemplates(const QString &screenName, Report &report, QWidget *parent = nullptr);

    // The visual designer: edits the report's design in place and returns true when a
    // changed design was saved.
    std::function<bool(Report &report, QWidget *parent)> designer;

    // Adds the stamp to every page footer, raising footers lower than 10 mm. A design
    // stamped again gets its stamp replaced, not doubled.
    static void stampFooters(ReportTemplate &design, const QString &programLine, const QString &timeLine);

    // The data module's saving convention; failures are explained and rolled back.
    bool save(CachedTable &table);

    // Makes the template of that CODIGO the only default of the table's report (none without
    // a key), in one transaction that first clears every default of the pair in the database,
    // so rows another station marked meanwhile are cleared too. Failures are explained and
    // rolled back.
    bool setDefaultTemplate(ReportTemplateTable &table, std::optional<int> codigo);

    fb::Attachment &conexao();
    AppContext &context() { return m_context; }
    const Settings &settings() const { return m_settings; }

private:
    int nroScript();
    bool stampRequested();
    void importFrom(const QString &folder, const QString &screenName, const QString &fileName, Report &report);
    // Runs the statement in the save transaction (started with TD unless active); on failure
    // rolls everything back, explains it and returns false.
    bool executeInSave(const QString &sql, const QVariantList &params);
    // Sets PADRAO to "N" on every template of the pair, in the save transaction.
    bool beginClearingDefaults(const QString &screenName, const QString &reportName);

    TDM &m_dm;
    AppContext &m_context;
    Settings m_settings;
    std::optional<int> m_nroScript;
    QSet<int> m_unreadableDefaultsShown; // CODIGO of each default already reported unreadable
};

} // namespace kivo
