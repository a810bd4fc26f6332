#pragma once

#include <QProcess>
#include <QStringList>
#include <memory>

namespace kivo::test {

// One station (kivo_test_station) running on a program folder; see station_main.cpp for
// the modes and what it prints.
class StationProcess {
public:
    StationProcess(const QString &programFolder, const QString &mode, const QString &station,
                   const QString &account, int first, int count);
    ~StationProcess(); // a station still running is killed

    // Waits for the end; true when the station ended by itself with status 0.
    bool finish(int timeoutMs = 600000);
    // Reads what the station printed so far; true once a line equal to `line` came.
    bool waitForLine(const QString &line, int timeoutMs);
    void kill(); // SIGKILL, as a station switched off
    void send(const QString &line); // a line on the station's input

    QStringList lines(); // its output lines so far
    QString errors();    // its messages so far
    qint64 pid() const { return m_process->processId(); }

private:
    void readOutput();
    std::unique_ptr<QProcess> m_process;
    QString m_pending;
    QStringList m_lines;
    QString m_errors;
};

} // namespace kivo::test
