#include "ProgramEntry.h"

#include "AppException.h"
#include "StartWindow.h"
#include "TerminationSignals.h"
#include "context/AppContext.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"

#include <QApplication>

namespace kivo {

ProgramEntry::ProgramEntry(AppContext &context) : m_context(context) {}

ProgramEntry::~ProgramEntry() = default;

std::optional<int> ProgramEntry::start()
{
    m_dm = std::make_unique<TDM>(*m_context.prompt, *m_context.environment,
                                 AppException(*m_context.prompt, *m_context.environment));
    try {
        m_window = std::make_unique<StartWindow>(m_context, *m_dm);
    } catch (const ProgramTermination &end) {
        return end.exitCode();
    } catch (...) {
        // Without its window the program cannot go on; the user is told why.
        UnhandledErrorHandler::handle(nullptr, std::current_exception());
        return 1;
    }
    if (m_window->endRequested())
        return 0;
    try {
        m_window->FormShow();
    } catch (...) {
        UnhandledErrorHandler::handle(m_window.get(), std::current_exception());
    }
    return std::nullopt;
}

int ProgramEntry::run()
{
    if (const auto exitCode = start())
        return *exitCode;
    TerminationSignals stopRequests;
    m_window->show();
    return QApplication::exec();
}

} // namespace kivo
