#include "ProgramEntry.h"

#include "AppException.h"
#include "TFrmPrincipalChq.h"
#include "TForm1.h"
#include "TdmRelatorios.h"
#include "TerminationSignals.h"
#include "Version.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "settings/ResolveInstallPath.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

namespace kivo {

ProgramEntry::ProgramEntry(AppContext &context, StationSetUp setUpStation)
    : m_context(context), m_setUpStation(std::move(setUpStation))
{
}

ProgramEntry::~ProgramEntry() = default;

std::optional<int> ProgramEntry::start()
{
    m_dm = std::make_unique<TDM>(*m_context.prompt, *m_context.environment,
                                 AppException(*m_context.prompt, *m_context.environment));
    TdmRelatorios::Settings reportSettings;
    reportSettings.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    reportSettings.version = QString::fromLatin1(ProgramVersion);
    const Environment *environment = m_context.environment;
    reportSettings.resolveInstallPath = [environment](const QString &kind) {
        return ResolveInstallPath(*environment, kind);
    };
    m_reports = std::make_unique<TdmRelatorios>(*m_dm, m_context, reportSettings);
    try {
        m_window = std::make_unique<TFrmPrincipalChq>(m_context, *m_dm, *m_reports);
    } catch (const ProgramTermination &end) {
        return end.exitCode();
    } catch (...) {
        // Without its window the program cannot go on; the user is told why.
        UnhandledErrorHandler::handle(nullptr, std::current_exception());
        return 1;
    }
    if (m_window->endRequested())
        return 0;
    if (m_setUpStation)
        m_setUpStation(m_context, m_window->ChequeSettingsFile);
    if (m_context.environment->arguments().value(1) == QLatin1String("design"))
        TForm1(m_window.get()).exec();
    try {
        m_window->FormShow();
    } catch (const ProgramTermination &end) {
        return end.exitCode();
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
    // Without a window manager "maximised" alone would keep the window's own size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window->setGeometry(screen->availableGeometry());
    m_window->showMaximized();
    return QApplication::exec();
}

} // namespace kivo
