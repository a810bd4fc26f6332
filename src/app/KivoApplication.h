#pragma once

#include <QApplication>

namespace kivo {

// The application: every error that escapes an event handler goes to the handler the data
// module installed, and the program goes on; ProgramTermination ends the event loop.
class KivoApplication : public QApplication {
    Q_OBJECT
public:
    KivoApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace kivo
