/*
 * Names the application, picks its screen font and installs Qt's translations. Every event is
 * delivered inside a try block: a ProgramTermination asks the event loop to exit with its code,
 * and any other error goes to UnhandledErrorHandler, which is rethrown only when the handler
 * declines it.
 */
#include "KivoApplication.h"

#include "QtTranslations.h"
#include "ScreenFont.h"

#include "module/ProgramTermination.h"
#include "module/UnhandledErrorHandler.h"

namespace kivo {

KivoApplication::KivoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Cheque"));
    chooseScreenFont(*this);
    installQtTranslations(*this);
}

bool KivoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramTermination &end) {
        exit(end.exitCode());
    } catch (...) {
        if (!UnhandledErrorHandler::handle(receiver, std::current_exception()))
            throw;
    }
    return false;
}

} // namespace kivo
