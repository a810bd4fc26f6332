#pragma once

#include <memory>
#include <optional>

namespace kivo {

struct AppContext;
class AppException;
class StartWindow;
class TDM;

// The program's start, in its order: the data module (which installs the error handler),
// then the start window, whose creation connects to the database.
class ProgramEntry {
public:
    explicit ProgramEntry(AppContext &context);
    ~ProgramEntry();

    // Creates the long-lived objects. Returns the exit code when the program is to end
    // at once (no database, not started by the suite), else nothing.
    std::optional<int> start();
    // start(), then the message loop; the process's exit code.
    int run();

    TDM *dataModule() const { return m_dm.get(); }
    StartWindow *mainWindow() const { return m_window.get(); }

private:
    AppContext &m_context;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<StartWindow> m_window;
};

} // namespace kivo
