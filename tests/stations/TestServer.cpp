/*
 * Reads the test Firebird server's description from environment variables and turns it into
 * connection parameters for the test database. It runs the server's control script to cut the
 * server and start it again, and writes a station folder's KIVO.INI that points at the server.
 * ServerOutage and ServerStation both take the TestServer that fromEnvironment returns, and
 * ServerOutage keeps only a reference to it, so that TestServer must outlive the outage. cut marks
 * the outage before the script runs, which is what tells restore to start the server again.
 */
#include "TestServer.h"

#include "settings/IniFile.h"

#include <QProcess>
#include <QProcessEnvironment>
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
    // Unset variables come back empty. User, password and state may stay empty, but without a
    // server, a data root or a script there is nothing to connect to or control, so there is no
    // server.
    if (s.server.isEmpty() || s.dataRoot.isEmpty() || s.script.isEmpty())
        return std::nullopt;
    return s;
}

fb::ConnectionParams TestServer::params() const
{
    fb::ConnectionParams p;
    // Firebird's "host:path" form: with dataRoot "/data/" the database is
    // "<server>:/data/ARQ2024/KIVO2024.FDB". No "/" is added, so dataRoot must end with one.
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
    // Runs "bash <script> <command> <state>", with the script's output forwarded to the test's
    // own.
    process.start(QStringLiteral("bash"), {s.script, command, s.state});
    // Success needs all three: the script finishes within 60 seconds, exits normally and returns
    // 0. A timeout, a crash or a nonzero code all count as failure.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}
} // namespace

bool ServerOutage::cut(const QString &command)
{
    m_cut = true; // a script cut off half-way may have stopped the server all the same
    return runScript(m_server, command);
}

bool ServerOutage::stop()
{
    return cut(QStringLiteral("stop"));
}

bool ServerOutage::switchOff()
{
    return cut(QStringLiteral("kill"));
}

bool ServerOutage::restore()
{
    if (!m_cut)
        return true;
    // Cleared before the start, so the destructor's restore after an explicit one runs nothing,
    // even when this start failed.
    m_cut = false;
    return runScript(m_server, QStringLiteral("start"));
}

ServerStation::ServerStation(const TestServer &server)
{
    // QTemporaryDir creates its folder on construction. If it could not, there is nowhere to write
    // KIVO.INI, so construction throws.
    if (!m_folder.isValid())
        throw std::runtime_error("cannot create the station folder");
    IniFile ini(kivoIni());
    // The KIVO section a station reads: the year, the server and its system, the data root as both
    // database path and server folder, the client library, and the database login.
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
