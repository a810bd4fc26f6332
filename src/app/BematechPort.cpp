/*
 * Runs printer commands through one helper, call. It stores each library result in BematechResult
 * and turns any exception into an empty result, so a command stops silently on such an error. Each
 * command maps the results 1 and 0, and for cancelling also -2, to prompts; other results show
 * nothing. m_holdsPort records whether this run opened a port, and releaseForExit closes the port
 * only then.
 */
#include "BematechPort.h"

#include "Error.h"
#include "context/Prompt.h"
#include "devices/BematechLibrary.h"
#include "devices/Devices.h"
#include "module/UnhandledErrorHandler.h"

namespace kivo {

namespace {
const QString Verifique = QStringLiteral("Verifique");
const QString VerifiquePonto = QStringLiteral("Verifique.");
const QString OkCaption = QStringLiteral("Ok");
} // namespace

BematechPort::BematechPort(Devices &devices, Prompt &prompt, bool quietOpen)
    : m_devices(devices), m_prompt(prompt), m_quietOpen(quietOpen)
{
}

template <typename Call> std::optional<int> BematechPort::call(Call libraryCall)
{
    try {
        // When the call raises, BematechResult keeps its previous value, since the assignment
        // never happens.
        BematechResult = libraryCall(m_devices.bematech());
    } catch (...) {
        return std::nullopt;
    }
    return BematechResult;
}

void BematechPort::information(const QString &caption, const QString &text)
{
    m_prompt.show(caption, text, PromptIcon::Information);
}

void BematechPort::IniciaPorta(const QString &port)
{
    const auto closed = call([](BematechLibrary &b) { return b.Bematech_DP_FechaPorta(); });
    if (!closed)
        return;
    // When the close fails, the routine stops before opening and m_holdsPort keeps its earlier
    // value.
    if (*closed == 0) {
        m_prompt.show(Verifique, QStringLiteral("Problemas ao Configurar a Porta."), PromptIcon::Warning);
        return;
    }
    m_holdsPort = false;
    // Choosing "Nenhuma" only closes the port.
    if (port == QLatin1String(NoPort))
        return;
    const auto opened = call([&port](BematechLibrary &b) { return b.Bematech_DP_IniciaPorta(port); });
    if (!opened)
        return;
    m_holdsPort = *opened == 1;
    // With m_quietOpen set, neither the success nor the failure of the open is announced.
    if (m_quietOpen)
        return;
    if (*opened == 0)
        UnhandledErrorHandler::handle(nullptr, std::make_exception_ptr(Error(QStringLiteral("Erro ao Abrir porta ") + port)));
    else if (*opened == 1)
        information(QStringLiteral("Portas"), QStringLiteral("Porta ") + port + QStringLiteral(" aberta com sucesso!"));
}

bool BematechPort::releaseForExit()
{
    if (!m_holdsPort)
        return true;
    const auto closed = call([](BematechLibrary &b) { return b.Bematech_DP_FechaPorta(); });
    // A close that raised still counts as a release, so the program may end; the message appears
    // only when the library answered.
    if (!closed || *closed != 0) {
        m_holdsPort = false;
        if (closed)
            information(QStringLiteral("Cheque"), QStringLiteral("Porta Serial Liberada."));
        return true;
    }
    // The port stays held, so a later exit attempt tries to close it again.
    m_prompt.show(Verifique, QStringLiteral("Problemas ao tentar liberar a Porta. Verifique."), PromptIcon::Warning);
    return false;
}

void BematechPort::printCopy()
{
    information(QStringLiteral("Atenção"), QStringLiteral("Insira o Documento."));
    const auto printed = call([](BematechLibrary &b) { return b.Bematech_DP_ImprimeCopiaCheque(); });
    if (!printed)
        return;
    if (*printed != 0)
        information(OkCaption, QStringLiteral("Impressão Concluída."));
    else
        information(VerifiquePonto, QStringLiteral("Erro de Comunicação com a Impressora."));
}

void BematechPort::sendResetCommands()
{
    const auto send = [this](char mode) {
        return call([mode](BematechLibrary &b) { return b.Bematech_DP_EnviaComando(QByteArray("\x1bw", 2) + mode); });
    };
    // The command is sent with mode byte 1 and, only when that returns 1, again with mode 0. The
    // message follows the last result, and a raised error shows none.
    auto sent = send(1);
    if (sent == 1)
        sent = send(0);
    if (sent == 1)
        information(OkCaption, QStringLiteral("Comando enviado com Sucesso!"));
    else if (sent == 0)
        information(VerifiquePonto, QStringLiteral("Erro de Comunicação com a impressora."));
}

void BematechPort::cancelReport(const QString &which)
{
    const auto result = call([&which](BematechLibrary &b) { return b.Bematech_DP_CancelaRelatorio(which); });
    if (result == 1)
        information(OkCaption, QStringLiteral("Comando Enviado com Sucesso!"));
    else if (result == 0)
        m_prompt.show(Verifique, QStringLiteral("Erro de Comunicação com a Impressora"), PromptIcon::Warning);
    else if (result == -2)
        m_prompt.show(Verifique, QStringLiteral("Parâmetro Inválido"), PromptIcon::Warning);
}

void BematechPort::resetConfiguration()
{
    const auto result = call([](BematechLibrary &b) { return b.Bematech_DP_ReinicializaConfiguracao(); });
    if (result == 1)
        information(OkCaption, QStringLiteral("Reinicialização efetuada com Sucesso."));
    else if (result == 0)
        information(Verifique, QStringLiteral("Erro de Comunicação com a Impressora."));
}

} // namespace kivo
