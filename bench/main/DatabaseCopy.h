#pragma once

#include "TestDatabase.h"
#include "firebird/Attachment.h"

#include <QTemporaryDir>

namespace kivo::bench {

// The benchmark program's own folder, removed when it ends.
inline QTemporaryDir &benchFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// A fresh copy of the test database in that folder, for a benchmark to fill once.
inline fb::Attachment freshDatabaseCopy()
{
    return fb::Attachment::connect(test::TestDatabase::params(test::TestDatabase::createCopy(benchFolder().path())));
}

} // namespace kivo::bench
