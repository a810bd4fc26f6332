#pragma once

#include <QString>
#include <optional>

namespace kivo {

// The system's print spooler (CUPS on Linux), asked about a queue before a job goes to it and
// about the answer it gave the job. Qt's printing hands a finished job to the spooler and
// does not say when the spooler refused it, nor that a queue chosen a moment ago has gone:
// a job for a missing, stopped or refusing queue, or with no spooler running, would count as
// printed while nothing, or nothing yet, left the printer.
class PrintSpooler {
public:
    // Why a job for the queue would not print now, told in Portuguese with the printer's name;
    // nothing when the queue takes and prints jobs. An empty name is the default printer.
    static std::optional<QString> problemWith(const QString &queue);

    // Right after a job was handed to the spooler in this thread: its refusal, told in
    // Portuguese with the printer's name; nothing when the spooler took the job.
    static std::optional<QString> refusalOfLastJob(const QString &queue);

    // The spooler's refusal of a job for the queue, for the reason it gave.
    static QString refusal(const QString &queue, const QString &reason);
};

} // namespace kivo
