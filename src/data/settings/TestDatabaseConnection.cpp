#include "TestDatabaseConnection.h"

#include "InstallSettings.h"
#include "ResolveInstallPath.h"

namespace kivo {

std::optional<fb::Attachment> OpenDatabaseConnection(const Environment &environment, const QString &fileName)
{
    try {
        const QString location = ResolveInstallPath(environment, QStringLiteral("B")) + fileName;
        return fb::Attachment::connect(InstallSettings::read(environment).connectionParams(location));
    } catch (...) {
        // Whatever the reason (no file, no server, no client library), the location is unusable.
        return std::nullopt;
    }
}

bool TestDatabaseConnection(const Environment &environment, const QString &fileName)
{
    std::optional<fb::Attachment> attachment = OpenDatabaseConnection(environment, fileName);
    if (!attachment)
        return false;
    attachment->close();
    return true;
}

} // namespace kivo
