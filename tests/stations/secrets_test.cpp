/*
 * Checks two things: that settings files the program writes get read and write for owner and group
 * only when they are new, while a rewrite keeps the mode the file already has; and that the
 * database password leaks nowhere. For the second check, a working station and one with a wrong
 * password in its KIVO.INI each run as a separate station process and inside this process.
 * Everything they print, show or write goes into one WhatTheStationLetsOut, along with the error
 * from a direct connection that uses the wrong password, and both passwords are then searched for
 * in it.
 */
#include "QStringPrinter.h"

#include "Error.h"
#include "ScriptedPrompt.h"
#include "ServerTest.h"
#include "StationCheque.h"
#include "StationProcess.h"
#include "TestEnvironment.h"
#include "context/Clock.h"
#include "module/TDM.h"
#include "options/PrinterOptionsFile.h"
#include "register/ChequeRegister.h"
#include "settings/IniFile.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace kivo;
using namespace kivo::test;

constexpr QFileDevice::Permissions OwnerAndGroup =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;

// The permissions that matter here (QFile also reports the "user" bits).
QFileDevice::Permissions modeOf(const QString &path)
{
    // For example, a file that is read-write for its owner only comes back as ReadOwner |
    // WriteOwner, which can then be compared directly with OwnerAndGroup.
    return QFile::permissions(path)
        & (OwnerAndGroup | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ReadOther
           | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

TEST(SettingsFiles, ANewFileIsForOwnerAndGroupAndAnExistingOneKeepsItsPermissions)
{
    const std::pair<const char *, std::function<void(const QString &)>> writers[] = {
        {"KIVO.INI",
         [](const QString &path) { IniFile(path).writeString("KIVO", "Senha_Base_Dados", "segredo"); }},
        {"ParamCheque.ini",
         [](const QString &path) {
             PrinterOptions options;
             options.printerKind = PrinterKind::Laser;
             PrinterOptionsFile(path).save(options);
         }},
    };
    for (const auto &[name, write] : writers) {
        SCOPED_TRACE(name);
        // Each writer gets a fresh folder, so its first write always creates the file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromLatin1(name));
        write(path);
        EXPECT_EQ(modeOf(path), OwnerAndGroup);

        // Narrowing the mode to owner only lets the second write show that an existing mode is
        // kept rather than reset to OwnerAndGroup.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        write(path);
        EXPECT_EQ(modeOf(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Everything a station showed, printed and wrote, but KIVO.INI, where the password is kept.
class WhatTheStationLetsOut {
public:
    void add(const QString &text) { m_texts << text; }
    void addFilesOf(const QString &folder)
    {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The file is matched by name in any subfolder and in any letter case, since it holds
            // the password by design.
            if (files.fileName().compare("KIVO.INI", Qt::CaseInsensitive) == 0)
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                m_bytes.append({path, file.readAll()});
        }
    }
    // Where the secret appears (empty when nowhere).
    QStringList placesOf(const QString &secret) const
    {
        QStringList places;
        for (const QString &text : m_texts)
            if (text.contains(secret))
                places << QStringLiteral("message: ") + text;
        // Files are searched for the secret both as Latin-1 and as UTF-8 bytes, since a file may
        // hold the text in either encoding.
        for (const auto &[path, bytes] : m_bytes)
            if (bytes.contains(secret.toLatin1()) || bytes.contains(secret.toUtf8()))
                places << QStringLiteral("file: ") + path;
        return places;
    }
    bool isEmpty() const { return m_texts.isEmpty() && m_bytes.isEmpty(); }

private:
    QStringList m_texts;
    QList<std::pair<QString, QByteArray>> m_bytes;
};

using Secrets = ServerTest;

TEST_F(Secrets, TheDatabasePasswordAppearsInNoMessageOutputOrFile)
{
    const QString wrongPassword = QStringLiteral("SenhaErrada-7319");
    WhatTheStationLetsOut out;

    // A station at work, and one whose password the server refuses.
    ServerStation working(server), refused(server);
    // Only the refused station's KIVO.INI gets the wrong password.
    IniFile(refused.kivoIni()).writeString("KIVO", "Senha_Base_Dados", wrongPassword);
    for (ServerStation *station : {&working, &refused}) {
        StationProcess process(station->programFolder(), "single", "ESTACAO", account, 1, 3);
        // The result of finish() is not checked, because the refused station is meant to fail.
        process.finish();
        out.add(process.lines().join(u'\n'));
        out.add(process.errors());
        // The folder is read after finish(), so the files include whatever the process wrote.
        out.addFilesOf(station->programFolder());
    }

    // The same in the program itself: its messages, and the text of the refused
    // connection's error, which the error reporting shows when nothing catches it.
    for (ServerStation *station : {&working, &refused}) {
        TestEnvironment environment(station->programFolder());
        environment.setArguments({QStringLiteral("ok")});
        ScriptedPrompt prompt;
        SystemClock clock;
        try {
            // Anything thrown here is swallowed by the catch, so the prompt texts below are
            // collected for both stations.
            TDM dm(prompt, environment);
            ChequeRegister chequeRegister(dm.Conexao(), prompt, clock, environment, 1, dm.TD);
            chequeRegister.RecordPrintedCheque(stationCheque(account, 10), "ESTACAO", true);
        } catch (...) {
            // The refused station ends here, after its message.
        }
        out.add(prompt.texts().join(u'\n'));
    }
    fb::ConnectionParams refusedParams = server.params();
    refusedParams.password = wrongPassword;
    // A direct connection with the wrong password gives the text of the error the server refuses
    // with.
    try {
        fb::Attachment::connect(refusedParams);
        // ADD_FAILURE does not stop the test, so the leak checks below still run.
        ADD_FAILURE() << "the server took a wrong password";
    } catch (const Error &error) {
        out.add(error.message());
    }

    ASSERT_FALSE(out.isEmpty());
    // The refused station did get its say, and the working one its files.
    EXPECT_FALSE(out.placesOf(QStringLiteral("Base de Dados do sistema não encontrada")).isEmpty());
    EXPECT_FALSE(out.placesOf(QStringLiteral("FORNECEDOR")).isEmpty());
    // Comparing with an empty list makes a failure print every place where the password appeared.
    EXPECT_EQ(out.placesOf(server.password), QStringList());
    EXPECT_EQ(out.placesOf(wrongPassword), QStringList());
}

} // namespace
