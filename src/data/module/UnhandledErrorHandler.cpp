/*
 * Keeps one process-wide handler slot, filled by install and called by handle, which reports
 * whether a handler took the error.
 */
#include "UnhandledErrorHandler.h"

namespace kivo {

UnhandledErrorHandler::Handler &UnhandledErrorHandler::current()
{
    static Handler handler;
    return handler;
}

void UnhandledErrorHandler::install(Handler handler)
{
    current() = std::move(handler);
}

bool UnhandledErrorHandler::handle(QObject *sender, std::exception_ptr error)
{
    if (!current())
        return false;
    current()(sender, std::move(error));
    return true;
}

} // namespace kivo
