/*
 * Asks the CUPS server about a print queue and words any problem as a Portuguese message that ends
 * by noting nothing was printed. problemWith opens its own connection, looks the queue up, and
 * checks its state and whether it accepts jobs. refusalOfLastJob reads the status that CUPS kept
 * for the calling thread's last request. The unique_ptr deleters release the connection and the
 * destination on every return.
 */
#include "PrintSpooler.h"

#include <cups/cups.h>
#include <memory>

namespace kivo {

namespace {

// Bounds the connection attempt, so an unreachable server gives a message instead of a long wait.
constexpr int ConnectTimeoutMs = 5000;

QString shownName(const QString &queue)
{
    // An empty queue name means the default printer and is shown as "padrão".
    return queue.isEmpty() ? QStringLiteral("padrão") : queue;
}

QString nothingPrinted(const QString &text)
{
    return text + QStringLiteral(" Nada foi impresso.");
}

struct ConnectionClose {
    void operator()(http_t *http) const { httpClose(http); }
};
struct DestinationFree {
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};

} // namespace

std::optional<QString> PrintSpooler::problemWith(const QString &queue)
{
    const QString name = shownName(queue);
    const std::unique_ptr<http_t, ConnectionClose> spooler(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeoutMs, nullptr));
    if (!spooler)
        return nothingPrinted(QStringLiteral("O sistema de impressão não está respondendo: a impressora %1 não pode "
                                              "ser usada agora.")
                                  .arg(name));
    const QByteArray queueName = queue.toLocal8Bit();
    const std::unique_ptr<cups_dest_t, DestinationFree> dest(
        cupsGetNamedDest(spooler.get(), queue.isEmpty() ? nullptr : queueName.constData(), nullptr));
    if (!dest)
        return nothingPrinted(
            QStringLiteral("A impressora %1 não existe no sistema de impressão (foi removida ou renomeada).").arg(name));
    // Reads an attribute that CUPS lists among the destination's options; a missing one gives an
    // empty array, which matches neither test below.
    const auto option = [&dest](const char *key) {
        return QByteArray(cupsGetOption(key, dest->num_options, dest->options));
    };
    // A stopped queue keeps the job until someone starts it again: a cheque would come out later,
    // unrecorded, or never.
    if (option("printer-state") == QByteArray::number(IPP_PSTATE_STOPPED))
        return nothingPrinted(QStringLiteral("A impressora %1 está parada no sistema de impressão: peça ao "
                                              "administrador que a libere.")
                                  .arg(name));
    if (option("printer-is-accepting-jobs") == "false")
        return nothingPrinted(QStringLiteral("A impressora %1 não está aceitando impressões.").arg(name));
    return std::nullopt;
}

std::optional<QString> PrintSpooler::refusalOfLastJob(const QString &queue)
{
    // Statuses up to IPP_STATUS_OK_EVENTS_COMPLETE are the successful ones; anything above counts
    // as a refusal, with CUPS's own text as the reason.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    return refusal(queue, QString::fromUtf8(cupsLastErrorString()));
}

QString PrintSpooler::refusal(const QString &queue, const QString &reason)
{
    return nothingPrinted(
        QStringLiteral("O sistema de impressão recusou a impressão na impressora %1 (%2).").arg(shownName(queue), reason));
}

} // namespace kivo
