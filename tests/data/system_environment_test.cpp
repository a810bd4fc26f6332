#include "QStringPrinter.h"
#include "context/Environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The installed program's launcher names the station folder: it is the program folder then,
// made absolute, so that files are found there whatever the working folder.
TEST(SystemEnvironment, TheStationFolderNamedByTheLauncherIsTheProgramFolder)
{
    const char *variable = kivo::SystemEnvironment::StationFolderVariable;
    for (const QString &named : {QStringLiteral("/var/lib/kivo-cheque"), QStringLiteral("estacao")}) {
        qputenv(variable, named.toLocal8Bit());
        EXPECT_EQ(kivo::SystemEnvironment().programFolder(), QDir(named).absolutePath());
    }
    qunsetenv(variable);
}

} // namespace
