/*
 * Reads the test run's print-system description from the environment and offers helpers over the
 * folders where each queue keeps its jobs, plus a way to run administration commands with a
 * time-out. Tests count a folder's jobs with jobs before printing, then wait with nextJob for the
 * one that follows that count.
 */
#include "TestPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>

namespace kivo::test {

namespace {
constexpr int JobWaitMs = 15000;
}

std::optional<TestPrinters> TestPrinters::fromEnvironment()
{
    const auto value = [](const char *name) { return qEnvironmentVariable(name); };
    TestPrinters printers{value("KIVO_TEST_PRINTERS_STATE"), value("KIVO_TEST_PRINTERS_SCRIPT"),
                          value("KIVO_TEST_LASER_QUEUE"),    value("KIVO_TEST_MATRIX_QUEUE"),
                          value("KIVO_TEST_LASER_JOBS"),     value("KIVO_TEST_MATRIX_JOBS")};
    // Only the state folder and CUPS_SERVER are required; the queue and job-folder variables may
    // be empty in the returned value.
    if (printers.state.isEmpty() || value("CUPS_SERVER").isEmpty())
        return std::nullopt;
    return printers;
}

QStringList TestPrinters::jobs(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*.prn")}, QDir::Files);
    // Job ids grow with each job: sorted as numbers, the oldest comes first.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Compares the part before the first dot as a number, so 9.prn sorts before 10.prn, which
        // text order would reverse; a name without a number counts as 0.
        return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
    });
    for (QString &name : names)
        name = QDir(folder).filePath(name);
    return names;
}

QByteArray TestPrinters::nextJob(const QString &folder, qsizetype before)
{
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 15 s; with before = 2 it returns the third-oldest job once a
    // third exists.
    while (waited.elapsed() < JobWaitMs) {
        const QStringList kept = jobs(folder);
        if (kept.size() > before) {
            QFile job(kept.at(before));
            // A job that appears but cannot be opened yields empty bytes, the same as a time-out.
            return job.open(QIODevice::ReadOnly) ? job.readAll() : QByteArray();
        }
        QThread::msleep(50);
    }
    return {};
}

bool TestPrinters::administer(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False when the program fails to start, runs past 10 s, crashes or exits non-zero.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

bool TestPrinters::stopScheduler() const
{
    return administer(script, {QStringLiteral("stop"), state});
}

bool TestPrinters::startScheduler() const
{
    return administer(script, {QStringLiteral("start"), state});
}

} // namespace kivo::test
