#pragma once

#include "TestServer.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace kivo::test {

// A test on the private server; skipped when the run has none. Each test works on an
// account of its own, so that tests and runs never see each other's cheques.
class ServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto found = TestServer::fromEnvironment();
        if (!found)
            GTEST_SKIP() << "no test server: run under scripts/test-server.sh run ...";
        server = *found;
        account = QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
    }

    TestServer server;
    QString account;
};

// Starts the server again at the end of a test that stopped it, whatever happened.
struct ServerBackAtTheEnd {
    const TestServer &server;
    ~ServerBackAtTheEnd() { server.start(); }
};

} // namespace kivo::test
