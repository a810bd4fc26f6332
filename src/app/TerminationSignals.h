#pragma once

#include <QObject>

class QSocketNotifier;

namespace kivo {

// Ends the message loop when the system asks the program to stop (SIGTERM, SIGINT, SIGHUP at
// logout or shutdown), so that it closes its connection and exits normally. Installed once the
// database client is loaded: the embedded engine takes these signals for itself and would
// otherwise keep the program running. Nothing to do on Windows.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kivo
