#pragma once

#include <QString>

namespace kivo {

// What the station file's "Porta" and "ImpPadrao" set up when the main window shows.
struct StationPortStart {
    QString tickedPort;                 // the main menu's port ticked; only a serial port is
    bool showsPrinter = false;          // the header names the configured printer
    bool opensBematechPort = false;     // the Bematech printer's port is opened
    bool checksBematechLibrary = false; // a serial port wants the Bematech library installed

    static StationPortStart from(const QString &port, const QString &printer);
};

} // namespace kivo
