/*
 * Starts the kivo_test_station program as a child process and gathers its standard output into
 * whole lines and its standard error into one text. Each reading call first runs readOutput, so
 * lines and errors are current when returned. A station still running is killed when the object is
 * destroyed.
 */
#include "StationProcess.h"

#include <QElapsedTimer>
#include <stdexcept>

namespace kivo::test {

StationProcess::StationProcess(const QString &programFolder, const QString &mode, const QString &station,
                               const QString &account, int first, int count)
    : m_process(std::make_unique<QProcess>())
{
    // The program path comes from the KIVO_TEST_STATION build definition; count and first are
    // passed as text.
    m_process->start(QStringLiteral(KIVO_TEST_STATION),
                     {programFolder, mode, station, account, QString::number(first), QString::number(count)});
    if (!m_process->waitForStarted(30000))
        throw std::runtime_error("the station did not start");
}

StationProcess::~StationProcess()
{
    // Also covers a finish that timed out and left the station running.
    if (m_process->state() != QProcess::NotRunning)
        kill();
}

void StationProcess::readOutput()
{
    m_pending += QString::fromUtf8(m_process->readAllStandardOutput());
    // Only text up to the last newline is split into lines; a partial last line stays in m_pending
    // for the next read, so "L 1\nL 2\nL" gives two lines and keeps "L".
    const qsizetype end = m_pending.lastIndexOf(QLatin1Char('\n'));
    if (end >= 0) {
        m_lines += m_pending.left(end).split(QLatin1Char('\n'));
        m_pending.remove(0, end + 1);
    }
    m_errors += QString::fromUtf8(m_process->readAllStandardError());
}

bool StationProcess::finish(int timeoutMs)
{
    // A timeout gives false but leaves the station running.
    const bool ended = m_process->waitForFinished(timeoutMs);
    readOutput();
    return ended && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
}

bool StationProcess::waitForLine(const QString &line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 50 ms, reading after each wait, until the line arrives, time runs out or the
    // station has ended.
    while (!m_lines.contains(line)) {
        if (timer.elapsed() > timeoutMs || m_process->state() == QProcess::NotRunning)
            return false;
        m_process->waitForReadyRead(50);
        readOutput();
    }
    return true;
}

void StationProcess::kill()
{
    m_process->kill();
    // Waits so that what the station printed before it died can still be read.
    m_process->waitForFinished(30000);
    readOutput();
}

void StationProcess::send(const QString &line)
{
    // The newline ends the line for the station reading its input; the wait puts it into the pipe
    // before returning.
    m_process->write(line.toUtf8() + '\n');
    m_process->waitForBytesWritten(30000);
}

QStringList StationProcess::lines()
{
    readOutput();
    return m_lines;
}

QString StationProcess::errors()
{
    readOutput();
    return m_errors;
}

} // namespace kivo::test
