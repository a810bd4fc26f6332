#include "TestDatabaseConnection.h"

#include "InstallSettings.h"
#include "ResolveInstallPath.h"

namespace kivo {

bool TestDatabaseConnection(const Environment &environment, const QString &fileName)
{
    try {
        const QString location = ResolveInstallPath(environment, QStringLiteral("B")) + fileName;
        fb::Attachment attachment =
            fb::Attachment::connect(InstallSettings::read(environment).connectionParams(location));
        attachment.close();
        return true;
    } catch (...) {
        // Whatever the reason (no file, no server, no client library), the location is unusable.
        return false;
    }
}

} // namespace kivo
