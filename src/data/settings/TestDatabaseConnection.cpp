/*
 * Opens or probes a connection to a database file in the year's database folder, using the
 * installation's settings, and turns every failure into an empty result.
 */
#include "TestDatabaseConnection.h"

#include "Error.h"
#include "InstallSettings.h"
#include "ResolveInstallPath.h"

namespace kivo {

std::optional<fb::Attachment> OpenDatabaseConnection(const Environment &environment, const QString &fileName,
                                                     QString *failure)
{
    // Whatever the reason (no file, no server, no client library), the location is unusable.
    try {
        const QString location = ResolveInstallPath(environment, QStringLiteral("B")) + fileName;
        return fb::Attachment::connect(InstallSettings::read(environment).connectionParams(location));
    } catch (const Error &error) {
        // kivo::Error is caught first so that its own message is kept. Other standard exceptions
        // give their what() text, and anything else leaves `failure` untouched.
        if (failure)
            *failure = error.message();
    } catch (const std::exception &error) {
        if (failure)
            *failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
    return std::nullopt;
}

bool TestDatabaseConnection(const Environment &environment, const QString &fileName)
{
    std::optional<fb::Attachment> attachment = OpenDatabaseConnection(environment, fileName);
    if (!attachment)
        return false;
    // The connection is closed at once, since only whether it opened matters.
    attachment->close();
    return true;
}

} // namespace kivo
