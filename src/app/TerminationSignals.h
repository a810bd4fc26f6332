#pragma once

#include <QObject>

class QSocketNotifier;

namespace kivo {

// Ends the message loop, and any dialog's loop running inside it, when the system asks the
// program to stop (SIGTERM, SIGINT, SIGHUP at logout or shutdown), so that it closes its
// connection and exits normally.
//
// The signals are blocked in every thread from the start of the program and read from a
// descriptor by the message loop: a signal that lands in one of the embedded engine's threads
// interrupts its waits and leaves the engine unable to close the database. Nothing to do on
// systems without such signals.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Call first thing in main(), before any thread exists: threads inherit the block.
    static void blockInEveryThread();

    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    int m_descriptor = -1;
};

} // namespace kivo
