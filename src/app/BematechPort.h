#pragma once

#include <QString>
#include <optional>

namespace kivo {

class Devices;
class Prompt;

// The serial port of the Bematech cheque printer and the printer commands of the main
// window's menus. Every library result is kept in BematechResult, which the print paths
// share. An error raised by a library call itself is ignored: the routine stops there
// without a message of its own.
class BematechPort {
public:
    // `quietOpen`: a successful open is not announced (the station was started to print
    // one payment order).
    BematechPort(Devices &devices, Prompt &prompt, bool quietOpen);

    int BematechResult = 0;

    // Closes the port, then opens `port` unless it is "Nenhuma". A failed open is reported
    // through the application's error handler and the program goes on.
    void IniciaPorta(const QString &port);

    // Releases the port before the program ends; false when the release failed and the
    // program is to stay. Only a port this run opened is released: a station without the
    // library, or whose port was never opened, simply ends.
    bool releaseForExit();

    void printCopy();
    void sendResetCommands();
    // "U" the last cheque printed, "*" every cheque printed.
    void cancelReport(const QString &which);
    void resetConfiguration();

    static constexpr const char *NoPort = "Nenhuma";

private:
    // The library's result, or nothing when the call raised an error.
    template <typename Call> std::optional<int> call(Call libraryCall);
    void information(const QString &caption, const QString &text);

    Devices &m_devices;
    Prompt &m_prompt;
    bool m_quietOpen;
    bool m_holdsPort = false;
};

} // namespace kivo
