#pragma once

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
    // design when there is none; then stamps the footers of every report of the screen when
    // the entity asks for it (CADCLI.DATAHORAREL = "S").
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

    fb::Attachment &conexao();
    AppContext &context() { return m_context; }
    const Settings &settings() const { return m_settings; }

private:
    int nroScript();
    bool stampRequested();
    void importFrom(const QString &folder, const QString &screenName, const QString &fileName, Report &report);

    TDM &m_dm;
    AppContext &m_context;
    Settings m_settings;
    std::optional<int> m_nroScript;
};

} // namespace kivo
