/*
 * Sends finished bytes to a system print queue by running a print command as a child process and
 * feeding it the bytes on standard input. print() first runs the queue check, if there is one, and
 * throws its reason. It then starts the command, writes the bytes, closes the input and waits up
 * to a minute. Every failure surfaces as a thrown Error.
 */
#include "RawSystemPrinter.h"

#include "Error.h"
#include "spooler/PrintSpooler.h"

#include <QProcess>

namespace kivo {

namespace {
constexpr int FinishTimeoutMs = 60000;

Error sendFailure(const QString &printerName, const QString &reason)
{
    return Error(PrintSpooler::refusal(printerName, reason));
}
} // namespace

RawSystemPrinter::RawSystemPrinter()
    : RawSystemPrinter(QStringLiteral("lp"), &PrintSpooler::problemWith)
{
}

RawSystemPrinter::RawSystemPrinter(QString lpProgram, QueueCheck queueCheck)
    : m_lpProgram(std::move(lpProgram)), m_queueCheck(std::move(queueCheck))
{
}

void RawSystemPrinter::print(const QString &printerName, const QByteArray &bytes,
                             const QString &title) const
{
    if (m_queueCheck) {
        if (const auto problem = m_queueCheck(printerName))
            throw Error(*problem);
    }
    QStringList arguments{QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), title};
    // Without -d the print command picks the default destination.
    if (!printerName.isEmpty())
        arguments << QStringLiteral("-d") << printerName;

    QProcess lp;
    lp.start(m_lpProgram, arguments);
    // FailedToStart, where the program could not be run, gets its own message naming the program.
    // Other start errors use the spooler's refusal text.
    if (!lp.waitForStarted()) {
        if (lp.error() == QProcess::FailedToStart)
            throw Error(QStringLiteral("O comando de impressão do sistema (%1) não está instalado nesta estação: "
                                       "instale o pacote cups-client ou escolha uma porta para a impressora matricial.")
                            .arg(m_lpProgram));
        throw sendFailure(printerName, lp.errorString());
    }
    lp.write(bytes);
    // Closing the write channel ends the command's input. Without this it would keep waiting for
    // more input and the wait below would time out.
    lp.closeWriteChannel();
    const bool finished = lp.waitForFinished(FinishTimeoutMs);
    if (!finished || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        // A command still running after 60 s is killed. Its stderr, or Qt's error text when stderr
        // is empty, becomes the reason.
        if (!finished)
            lp.kill();
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw sendFailure(printerName, reason.isEmpty() ? lp.errorString() : reason);
    }
}

} // namespace kivo
