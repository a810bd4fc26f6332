#pragma once

#include "firebird/Attachment.h"

#include <QString>

namespace kivo::test {

// The embedded test database: built once per build from the schema and the test fixture,
// then copied for each test so that tests never see each other's changes.
class TestDatabase {
public:
    static constexpr const char *User = "KRVKIVO8";
    static constexpr const char *Password = "quib";

    // Copies the template into folder/fileName and returns the copy's path.
    static QString createCopy(const QString &folder, const QString &fileName = QStringLiteral("KIVO2024.FDB"));
    static fb::ConnectionParams params(const QString &path);
};

} // namespace kivo::test
