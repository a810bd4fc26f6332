/*
 * Builds the station's device settings, either all-simulated for training or read from the
 * station's INI file. Both start from defaultPorts, the ten port names mapped to platform devices.
 * fromStationFile then lets the file's Bibliotecas, Portas, Simulador and Resultados sections
 * override, in turn, the library files, the port devices, the spool folder, the simulated answer
 * and each simulated operation's programmed results.
 */
#include "DeviceSettings.h"

#include "SimulatedDevice.h"
#include "Windows1252.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace kivo {

QHash<QString, QString> DeviceSettings::defaultPorts()
{
    QHash<QString, QString> ports;
    // Off Windows, COM1 maps to /dev/ttyS0 and COM6 to /dev/ttyS5, because those device names
    // count from zero (n - 1). On Windows the key and the device are the same name.
    for (int n = 1; n <= 6; ++n) {
#ifdef Q_OS_WIN
        ports.insert(QStringLiteral("COM%1").arg(n), QStringLiteral("COM%1").arg(n));
#else
        ports.insert(QStringLiteral("COM%1").arg(n), QStringLiteral("/dev/ttyS%1").arg(n - 1));
#endif
    }
    for (int n = 1; n <= 4; ++n) {
#ifdef Q_OS_WIN
        // The Win32 device path \\.\LPTn opens the port as a device rather than as a file of that
        // name.
        ports.insert(QStringLiteral("LPT%1").arg(n), QStringLiteral("\\\\.\\LPT%1").arg(n));
#else
        ports.insert(QStringLiteral("LPT%1").arg(n), QStringLiteral("/dev/lp%1").arg(n - 1));
#endif
    }
    return ports;
}

namespace {

// Turns a comma list such as "1, 0,x,,5" into [1, 0, 5]. Empty items and items that are not
// integers are dropped without any error.
QList<int> resultsIn(const QString &text)
{
    QList<int> results;
    for (const QString &item : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int result = item.trimmed().toInt(&ok);
        if (ok)
            results << result;
    }
    return results;
}

} // namespace

DeviceSettings DeviceSettings::simulatedStation(const QString &spoolFolder,
                                                const QHash<QString, QList<int>> &programmedResults)
{
    DeviceSettings settings;
    // Every maker library in the table, used or not, maps to the simulated word, so
    // Devices::libraries sends each of them to the simulator.
    for (const auto &info : makerLibraries())
        settings.libraryFiles.insert(info.library, QString::fromLatin1(Simulated));
    settings.ports = defaultPorts();
    // Each of the ten ports keeps its name but gets the simulated word as its device, so openPort
    // gives a SimulatedPort for any of them.
    for (auto &device : settings.ports)
        device = QString::fromLatin1(Simulated);
    settings.spoolFolder = spoolFolder;
    settings.programmedResults = programmedResults;
    return settings;
}

DeviceSettings DeviceSettings::fromStationFile(const QString &path)
{
    const IniFile file(path);
    const QDir stationFolder = QFileInfo(path).absoluteDir();
    DeviceSettings settings;
    settings.stationFile = path;

    for (const auto &info : makerLibraries()) {
        // A blank or missing key leaves the library out of libraryFiles, so the maker's own file
        // name applies.
        const QString fileName = file.readString(QStringLiteral("Bibliotecas"), QLatin1String(info.stationKey));
        if (!fileName.isEmpty())
            settings.libraryFiles.insert(info.library, fileName);
    }

    settings.ports = defaultPorts();
    // Only the ten default names are looked up, so any other Portas key is ignored. A missing key
    // keeps the platform default, which is passed in as the fallback.
    for (auto port = settings.ports.begin(); port != settings.ports.end(); ++port)
        *port = file.readString(QStringLiteral("Portas"), port.key(), *port);

    // A relative folder is taken from the station file's own folder, and by default it is "spool"
    // next to the file. An absolute folder is used as it is.
    settings.spoolFolder = stationFolder.absoluteFilePath(
        file.readString(QStringLiteral("Simulador"), QStringLiteral("Pasta"), QStringLiteral("spool")));
    // valueExists is checked so that an absent key keeps the default "SIMULADOR", while a key that
    // is present but empty replaces it.
    if (file.valueExists(QStringLiteral("Simulador"), QStringLiteral("Resposta")))
        settings.simulatedAnswer =
            toWindows1252(file.readString(QStringLiteral("Simulador"), QStringLiteral("Resposta")));

    // An operation with no parsable results is left out of programmedResults.
    for (const char *operation : SimulatedDevice::operations()) {
        const QList<int> results = resultsIn(file.readString(QStringLiteral("Resultados"), QLatin1String(operation)));
        if (!results.isEmpty())
            settings.programmedResults.insert(QLatin1String(operation), results);
    }
    return settings;
}

} // namespace kivo
