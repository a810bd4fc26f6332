#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kivo::test {

// The private print system of the test run (scripts/test-printers.sh run ...), described by the
// variables that script sets; the program reaches it through CUPS_SERVER alone.
struct TestPrinters {
    QString state;  // the print system's folder, for stopping and starting its scheduler
    QString script; // scripts/test-printers.sh
    QString laserQueue;
    QString matrixQueue;
    QString laserJobs; // where each job of a queue is kept, as <job id>.prn
    QString matrixJobs;

    static std::optional<TestPrinters> fromEnvironment();

    // The jobs kept so far in a queue's folder, oldest first.
    static QStringList jobs(const QString &folder);
    // The bytes of the job that comes after `before` jobs, once it is kept; empty when none comes.
    static QByteArray nextJob(const QString &folder, qsizetype before);

    // An administrator's command on the print system (lpadmin, cupsdisable, ...); false if it failed.
    static bool administer(const QString &program, const QStringList &arguments);
    // The scheduler stopped, or started again, by the run's script.
    bool stopScheduler() const;
    bool startScheduler() const;
};

} // namespace kivo::test
