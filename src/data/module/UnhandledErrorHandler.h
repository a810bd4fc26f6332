#pragma once

#include <QObject>
#include <exception>
#include <functional>

namespace kivo {

// The slot of the application-wide handler of errors no screen caught. The data module
// installs the handler when it is created; the application's event dispatch hands every
// escaped error to it.
class UnhandledErrorHandler {
public:
    using Handler = std::function<void(QObject *sender, std::exception_ptr error)>;

    static void install(Handler handler);
    // False when no handler is installed (the caller then lets the error go on).
    static bool handle(QObject *sender, std::exception_ptr error);

private:
    static Handler &current();
};

} // namespace kivo
