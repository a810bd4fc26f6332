/*
 * Turns the station's port and printer strings into start flags. Port "COM2" with printer
 * "Bematech" ticks COM2, opens the Bematech port and checks its library.
 */
#include "StationPortStart.h"

namespace kivo {

StationPortStart StationPortStart::from(const QString &port, const QString &printer)
{
    StationPortStart start;
    if (port.startsWith(QLatin1String("COM")))
        start.tickedPort = port;
    start.showsPrinter = !printer.trimmed().isEmpty();
    start.opensBematechPort = printer == QLatin1String("Bematech");
    start.checksBematechLibrary = port.contains(QLatin1String("COM"));
    return start;
}

} // namespace kivo
