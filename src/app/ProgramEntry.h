#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kivo {

struct AppContext;
class TDM;
class TdmRelatorios;
class TFrmPrincipalChq;

// The program's start, in its order: the data module (which installs the error handler),
// the report-template module, then the main window, whose creation checks the launch
// argument and connects to the database.
class ProgramEntry {
public:
    // Makes the station's printing devices from its station file, once the program knows it
    // was started by the suite: nothing is read from the station before that.
    using StationSetUp = std::function<void(AppContext &context, const QString &stationFile)>;

    explicit ProgramEntry(AppContext &context, StationSetUp setUpStation = {});
    ~ProgramEntry();

    // Creates the long-lived objects and shows the package information when asked to.
    // Returns the exit code when the program is to end at once (no database, not started by
    // the suite), else nothing.
    std::optional<int> start();
    // start(), then the main window and the message loop; the process's exit code.
    int run();

    TDM *dataModule() const { return m_dm.get(); }
    TdmRelatorios *reportModule() const { return m_reports.get(); }
    TFrmPrincipalChq *mainWindow() const { return m_window.get(); }

private:
    AppContext &m_context;
    StationSetUp m_setUpStation;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TdmRelatorios> m_reports;
    std::unique_ptr<TFrmPrincipalChq> m_window;
};

} // namespace kivo
