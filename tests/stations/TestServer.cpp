#include "TestServer.h"

#include "settings/IniFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QProcessEnvironment>
#include <csignal>
#include <stdexcept>

namespace kivo::test {

std::optional<TestServer> TestServer::fromEnvironment()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TestServer s{env.value(QStringLiteral("KIVO_TEST_SERVER")),
                 env.value(QStringLiteral("KIVO_TEST_SERVER_DATA")),
                 env.value(QStringLiteral("KIVO_TEST_SERVER_USER")),
                 env.value(QStringLiteral("KIVO_TEST_SERVER_PASSWORD")),
                 env.value(QStringLiteral("KIVO_TEST_SERVER_STATE")),
                 env.value(QStringLiteral("KIVO_TEST_SERVER_SCRIPT"))};
    if (s.server.isEmpty() || s.dataRoot.isEmpty() || s.script.isEmpty())
        return std::nullopt;
    return s;
}

fb::ConnectionParams TestServer::params() const
{
    fb::ConnectionParams p;
    p.database = server + QLatin1Char(':') + dataRoot + QStringLiteral("ARQ2024/KIVO2024.FDB");
    p.user = user;
    p.password = password;
    return p;
}

namespace {
bool runScript(const TestServer &s, const QString &command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("bash"), {s.script, command, s.state});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}
} // namespace

bool TestServer::stop() const
{
    return runScript(*this, QStringLiteral("stop"));
}

bool TestServer::start() const
{
    return runScript(*this, QStringLiteral("start"));
}

bool TestServer::kill() const
{
    QFile pidFile(state + QStringLiteral("/server.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
    pidFile.close();
    QFile command(QStringLiteral("/proc/%1/comm").arg(pid));
    if (pid <= 0 || !command.open(QIODevice::ReadOnly) || !command.readAll().startsWith("firebird"))
        return false;
    if (::kill(pid, SIGKILL) != 0)
        return false;
    pidFile.remove(); // nothing left for the script's stop
    QElapsedTimer timer;
    timer.start();
    while (QFile::exists(QStringLiteral("/proc/%1").arg(pid)) && timer.elapsed() < 10000)
        QThread::msleep(10);
    return true;
}

ServerStation::ServerStation(const TestServer &server)
{
    if (!m_folder.isValid())
        throw std::runtime_error("cannot create the station folder");
    IniFile ini(kivoIni());
    const std::pair<const char *, QString> values[] = {
        {"Ano", QStringLiteral("2024")},
        {"Servidor", server.server},
        {"SO_Servidor", QStringLiteral("LINUX")},
        {"Caminho_Base_Dados", server.dataRoot},
        {"Diretorio_Servidor", server.dataRoot},
        {"DLL", QStringLiteral("fbclient.DLL")},
        {"TERMINAL_SERVICES", QStringLiteral("N")},
        {"Usuario_Base_Dados", server.user},
        {"Senha_Base_Dados", server.password},
    };
    for (const auto &[key, value] : values)
        ini.writeString(QStringLiteral("KIVO"), QString::fromLatin1(key), value);
}

} // namespace kivo::test
