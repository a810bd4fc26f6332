#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kivo {

// Sends bytes to a system printer as a raw job, untouched by any driver: the print
// manager's "lp -o raw" on Linux. The printer name is handed over as one argument, never
// through a shell.
class RawSystemPrinter {
public:
    // Why a job for the queue would not print now; nothing when it would.
    using QueueCheck = std::function<std::optional<QString>(const QString &queue)>;

    // The system's "lp", after the spooler said the queue takes and prints jobs: a stopped
    // queue takes a job without a word and keeps it.
    RawSystemPrinter();
    // Another print command, with the queue check given (none: every queue is taken as ready).
    explicit RawSystemPrinter(QString lpProgram, QueueCheck queueCheck = {});

    // An empty printer name means the system's default printer. Throws Error on failure.
    void print(const QString &printerName, const QByteArray &bytes, const QString &title) const;

private:
    QString m_lpProgram;
    QueueCheck m_queueCheck;
};

} // namespace kivo
