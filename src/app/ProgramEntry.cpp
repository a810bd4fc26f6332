#include "ProgramEntry.h"

#include "AppException.h"
#include "TFrmPrincipalChq.h"
#include "TForm1.h"
#include "TdmRelatorios.h"
#include "TerminationSignals.h"
#include "Version.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "settings/ResolveInstallPath.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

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
        // The window gives up only without its database (its other steps report and go
        // on), and no screen works without it: the user is told why the program ends.
        UnhandledErrorHandler::handle(nullptr, std::current_exception());
        m_context.prompt->show(QStringLiteral("Erro"),
                               QStringLiteral("Sem a conexão com a base de dados a janela principal não pode ser "
                                              "aberta. O Sistema será finalizado."),
                               PromptIcon::Error);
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
    // Listening before anything is shown, and starting inside the message loop: a stop
    // request then ends every loop, a start-up message's or a dialog's included.
    TerminationSignals stopRequests;
    // The "Aguarde" window and the start's messages are no last window to quit on.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, qApp, [this] {
        std::optional<int> exitCode;
        try {
            exitCode = start();
        } catch (...) {
            UnhandledErrorHandler::handle(nullptr, std::current_exception());
            exitCode = 1;
        }
        if (exitCode) {
            QCoreApplication::exit(*exitCode);
            return;
        }
        QGuiApplication::setQuitOnLastWindowClosed(true);
        // Without a window manager "maximised" alone would keep the window's own size.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_window->setGeometry(screen->availableGeometry());
        m_window->showMaximized();
    });
    return QApplication::exec();
}

} // namespace kivo
