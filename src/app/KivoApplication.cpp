#include "KivoApplication.h"

#include "module/ProgramTermination.h"
#include "module/UnhandledErrorHandler.h"

namespace kivo {

KivoApplication::KivoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Cheque"));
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
