/*
 * Gives each test its own newly created database file inside a temporary folder, opened through an
 * attachment. It also offers a helper that runs one statement in a transaction of its own.
 */
#pragma once

#include "firebird/Attachment.h"
#include "firebird/Statement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo::test {

// A fresh empty database on the embedded engine for each test.
class FirebirdFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        params.database = dir.filePath(QStringLiteral("LAYER.FDB"));
        params.user = QStringLiteral("KRVKIVO8");
        params.password = QStringLiteral("quib");
        db.emplace(fb::Attachment::create(params));
    }

    // Each call commits before returning, so later reads in the test see the statement's effect.
    void run(const QString &sql, const QVariantList &values = {})
    {
        fb::Transaction t = db->begin();
        fb::execute(t, sql, values);
        t.commit();
    }

    QTemporaryDir dir;
    fb::ConnectionParams params;
    std::optional<fb::Attachment> db;
};

} // namespace kivo::test
