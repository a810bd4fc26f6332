#pragma once

#include "MakerLibrary.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace kivo {

// Where the station's printers are: the makers' library files, the device behind each port
// name, and the simulated device. Kept in the station file ParamCheque.ini (see README.md).
struct DeviceSettings {
    // A library file or port device given as this word is the simulated device.
    static constexpr const char *Simulated = "simulador";

    QHash<MakerLibrary, QString> libraryFiles; // absent: the maker's own file name
    QHash<QString, QString> ports;             // "COM1".."COM6", "LPT1".."LPT4" -> device path
    QString spoolFolder;                       // where the simulated device writes
    QHash<QString, QList<int>> programmedResults;
    QByteArray simulatedAnswer = "SIMULADOR";
    QString stationFile; // the file these settings came from; empty when built in code

    // "COM1".."COM6" and "LPT1".."LPT4" with the platform's device names.
    static QHash<QString, QString> defaultPorts();

    // A training station: every library and every port is the simulated device, writing into
    // `spoolFolder` and answering the programmed results.
    static DeviceSettings simulatedStation(const QString &spoolFolder,
                                           const QHash<QString, QList<int>> &programmedResults = {});

    // The defaults, overridden by what the station file says; a missing file gives the defaults.
    static DeviceSettings fromStationFile(const QString &path);
};

} // namespace kivo
