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

template <typename Call> int BematechPort::call(Call libraryCall)
{
    try {
        BematechResult = libraryCall(m_devices.bematech());
    } catch (...) {
        BematechResult = 0;
    }
    return BematechResult;
}

void BematechPort::information(const QString &caption, const QString &text)
{
    m_prompt.show(caption, text, PromptIcon::Information);
}

void BematechPort::IniciaPorta(const QString &port)
{
    if (call([](BematechLibrary &b) { return b.Bematech_DP_FechaPorta(); }) == 0) {
        m_prompt.show(Verifique, QStringLiteral("Problemas ao Configurar a Porta."), PromptIcon::Warning);
        return;
    }
    if (port == QLatin1String(NoPort))
        return;
    const int opened = call([&port](BematechLibrary &b) { return b.Bematech_DP_IniciaPorta(port); });
    if (m_quietOpen)
        return;
    if (opened == 0)
        UnhandledErrorHandler::handle(nullptr, std::make_exception_ptr(Error(QStringLiteral("Erro ao Abrir porta ") + port)));
    else if (opened == 1)
        information(QStringLiteral("Portas"), QStringLiteral("Porta ") + port + QStringLiteral(" aberta com sucesso!"));
}

bool BematechPort::releaseForExit()
{
    if (call([](BematechLibrary &b) { return b.Bematech_DP_FechaPorta(); }) != 0) {
        information(QStringLiteral("Cheque"), QStringLiteral("Porta Serial Liberada."));
        return true;
    }
    m_prompt.show(Verifique, QStringLiteral("Problemas ao tentar liberar a Porta. Verifique."), PromptIcon::Warning);
    return false;
}

void BematechPort::printCopy()
{
    information(QStringLiteral("Atenção"), QStringLiteral("Insira o Documento."));
    if (call([](BematechLibrary &b) { return b.Bematech_DP_ImprimeCopiaCheque(); }) != 0)
        information(OkCaption, QStringLiteral("Impressão Concluída."));
    else
        information(VerifiquePonto, QStringLiteral("Erro de Comunicação com a Impressora."));
}

void BematechPort::sendResetCommands()
{
    const auto send = [this](char mode) {
        return call([mode](BematechLibrary &b) { return b.Bematech_DP_EnviaComando(QByteArray("\x1bw", 2) + mode); });
    };
    if (send(1) == 1)
        send(0);
    if (BematechResult == 1)
        information(OkCaption, QStringLiteral("Comando enviado com Sucesso!"));
    else if (BematechResult == 0)
        information(VerifiquePonto, QStringLiteral("Erro de Comunicação com a impressora."));
}

void BematechPort::cancelReport(const QString &which)
{
    switch (call([&which](BematechLibrary &b) { return b.Bematech_DP_CancelaRelatorio(which); })) {
    case 1:
        information(OkCaption, QStringLiteral("Comando Enviado com Sucesso!"));
        break;
    case 0:
        m_prompt.show(Verifique, QStringLiteral("Erro de Comunicação com a Impressora"), PromptIcon::Warning);
        break;
    case -2:
        m_prompt.show(Verifique, QStringLiteral("Parâmetro Inválido"), PromptIcon::Warning);
        break;
    default:
        break;
    }
}

void BematechPort::resetConfiguration()
{
    const int result = call([](BematechLibrary &b) { return b.Bematech_DP_ReinicializaConfiguracao(); });
    if (result == 1)
        information(OkCaption, QStringLiteral("Reinicialização efetuada com Sucesso."));
    else if (result == 0)
        information(Verifique, QStringLiteral("Erro de Comunicação com a Impressora."));
}

} // namespace kivo
