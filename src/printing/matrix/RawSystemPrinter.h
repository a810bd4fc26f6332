#pragma once

#include <QByteArray>
#include <QString>

namespace kivo {

// Sends bytes to a system printer as a raw job, untouched by any driver: the print
// manager's "lp -o raw" on Linux. The printer name is handed over as one argument, never
// through a shell.
class RawSystemPrinter {
public:
    explicit RawSystemPrinter(QString lpProgram = QStringLiteral("lp"));

    // An empty printer name means the system's default printer. Throws Error on failure.
    void print(const QString &printerName, const QByteArray &bytes, const QString &title) const;

private:
    QString m_lpProgram;
};

} // namespace kivo
