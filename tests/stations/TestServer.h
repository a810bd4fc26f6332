#pragma once

#include "firebird/Attachment.h"

#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace kivo::test {

// The private Firebird server of the test run (scripts/test-server.sh run ...), described by
// the variables that script sets. Tests that need it skip without it.
struct TestServer {
    QString server;   // "127.0.0.1/<port>"
    QString dataRoot; // Caminho_Base_Dados on the server, with its "/"
    QString user;
    QString password;
    QString state;  // the server's folder, for ServerOutage
    QString script; // scripts/test-server.sh

    static std::optional<TestServer> fromEnvironment();

    // The test database through the server, as the station user.
    fb::ConnectionParams params() const;
};

// The only way a test cuts the server: stopped as an administrator stops it, or switched off
// (SIGKILL: every connection breaks at the same moment), then started again by restore() or,
// whatever the test did, when the outage ends. Only a server that was cut is started again, so
// a test that fails before its cut never starts a second server.
// The server is one for the whole run: a test binary whose tests reach it is discovered with
// the CTest lock kivo_test_server (as test_stations is), so that no test uses the server while
// another one cuts it.
class ServerOutage {
public:
    explicit ServerOutage(const TestServer &server) : m_server(server) {}
    ~ServerOutage() { restore(); }
    ServerOutage(const ServerOutage &) = delete;
    ServerOutage &operator=(const ServerOutage &) = delete;

    // False when the script failed.
    bool stop();
    bool switchOff();
    // True once the server answers again, or when it was never cut.
    bool restore();

private:
    bool cut(const QString &command);

    const TestServer &m_server;
    bool m_cut = false;
};

// A station's program folder whose KIVO.INI reaches the test server; removed with the object.
class ServerStation {
public:
    explicit ServerStation(const TestServer &server);
    QString programFolder() const { return m_folder.path(); }
    QString kivoIni() const { return m_folder.filePath(QStringLiteral("KIVO.INI")); }

private:
    QTemporaryDir m_folder;
};

} // namespace kivo::test
