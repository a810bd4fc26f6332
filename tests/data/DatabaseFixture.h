#pragma once

#include "TestDatabase.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kivo::test {

// A private copy of the test database (schema and fixture) for each test.
class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = TestDatabase::createCopy(dir.path());
        db.emplace(fb::Attachment::connect(TestDatabase::params(path)));
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        fb::Transaction t = db->begin(fb::TransactionOptions::readOnlyCommitted());
        return fb::queryValue(t, sql, values);
    }

    QTemporaryDir dir;
    QString path;
    std::optional<fb::Attachment> db;
};

} // namespace kivo::test
