#pragma once

#include "../printing/devices/DeviceFixture.h"

#include "ProgramEntry.h"
#include "TFrmPrincipalChq.h"
#include "TempInstallation.h"
#include "module/UnhandledErrorHandler.h"
#include "settings/IniFile.h"

#include <QFile>

namespace kivo::test {

// A station started by the suite, with every printer library simulated, and the program
// started on it through its real entry.
class MainWindowFixture : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        context.environment = &installation.environment();
        // A clerk whose accounts module set the entity, as the fixture's register rows have it.
        installation.environment().setUserValue(QStringLiteral("EMPRESA"), QStringLiteral("1"));
    }
    void TearDown() override { UnhandledErrorHandler::install({}); }

    // Starts the program; the station file holds `stationText` (none when empty).
    TFrmPrincipalChq &start(const QString &stationText = QStringLiteral("[Cheque]\r\n"))
    {
        QFile::remove(installation.paramChequeIni());
        if (!stationText.isEmpty())
            writeStation(stationText);
        entry.emplace(context);
        EXPECT_FALSE(entry->start().has_value());
        return *entry->mainWindow();
    }

    void writeStation(const QString &text)
    {
        QFile file(installation.paramChequeIni());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
    }

    QString station(const QString &key) const
    {
        return IniFile(installation.paramChequeIni()).readString(QStringLiteral("Cheque"), key);
    }

    TempInstallation installation;
    std::optional<ProgramEntry> entry;
};

} // namespace kivo::test
