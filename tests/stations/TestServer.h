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
    QString state;  // the server's folder, for stop and start
    QString script; // scripts/test-server.sh

    static std::optional<TestServer> fromEnvironment();

    // The test database through the server, as the station user.
    fb::ConnectionParams params() const;
    // Stops or starts the server process; false when the script failed.
    bool stop() const;
    bool start() const;
    // Ends the server process at once (SIGKILL), as a server switched off: every connection
    // breaks at the same moment. Only the process the script recorded, and only while it is
    // still the Firebird server. start() brings it back.
    bool kill() const;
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
