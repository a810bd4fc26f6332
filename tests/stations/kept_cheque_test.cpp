/*
 * Runs a station as a separate process in "kept" mode and stops the server between printing cheque
 * 118 and recording it. The test drives the process with commands, and reads both its tagged
 * output lines, such as "P 118", and its error output, where the user's messages appear. It checks
 * that the cheque is kept in the journal file in the station folder with no permissions for
 * others. It also checks that once the server is back the next action records the cheque and
 * removes the journal, and that printing it again asks first and prints nothing more.
 */
#include "QStringPrinter.h"

#include "RegisterRows.h"
#include "ServerTest.h"
#include "StationCheque.h"
#include "StationProcess.h"
#include "register/ChequeJournal.h"
#include "register/RecordingMessages.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

using namespace kivo;
using namespace kivo::test;

using StationJournal = ServerTest;

// Each line of IMPRESSO.TXT is one number the station's printer wrote. A missing file means
// nothing was printed.
QStringList printedBy(const ServerStation &folder)
{
    QFile printer(QDir(folder.programFolder()).filePath(QStringLiteral("IMPRESSO.TXT")));
    return printer.open(QIODevice::ReadOnly | QIODevice::Text)
        ? QString::fromLatin1(printer.readAll()).split(u'\n', Qt::SkipEmptyParts)
        : QStringList();
}

TEST_F(StationJournal, AChequePrintedAsTheServerWentAwayIsRecordedOnceItIsBackAndNotPrintedAgainUnasked)
{
    ServerStation folder(server);
    const QString journal = QDir(folder.programFolder()).filePath(ChequeJournal::fileName);
    StationProcess station(folder.programFolder(), "kept", "ESTACAO", account, 118, 1);
    // Waits up to 60 seconds for cheque 118 to be printed before the server is cut.
    ASSERT_TRUE(station.waitForLine("P 118", 60000)) << station.errors().toStdString();

    // The cheque waited at the printer while the server stopped; then the recording.
    ServerOutage outage(server);
    ASSERT_TRUE(outage.stop());
    {
        // Asks for the recording while the server is stopped.
        station.send("grave");
        ASSERT_TRUE(station.waitForLine("N 118", 60000)) << station.errors().toStdString();
        const ChequeData data = stationCheque(account, 118);
        const RegisterEntry printed = RegisterEntry::forCheque(data, composeCheque(data), "ESTACAO", {});
        const QString told = station.errors();
        EXPECT_TRUE(told.contains(QString::fromUtf8("Atenção: Ocorreram problemas:\r\n")
                                  + RecordingMessages::keptForLater({printed}, false)))
            << told.toStdString();
        // Because the cheque is kept for later, the user is not asked to repeat anything.
        EXPECT_FALSE(told.contains("repita")) << told.toStdString();

        // Kept in the station folder, for the station's users only.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(journal).constData(), &info), 0);
        // No permission bits for others on the journal.
        EXPECT_EQ(info.st_mode & 0007, 0u);
    }

    // Back: the next action records it, and printing it again asks first.
    ASSERT_TRUE(outage.restore());
    station.send("adiante");
    ASSERT_TRUE(station.finish()) << station.errors().toStdString();
    // The process's full output in order. A single P line means cheque 118 was not printed a
    // second time.
    EXPECT_EQ(station.lines(), (QStringList{"P 118", "N 118", "A 118", "D 118"}));
    const QString told = station.errors();
    const ChequeData data = stationCheque(account, 118);
    EXPECT_TRUE(told.contains(QString::fromUtf8("Gravados agora na lista de cheques impressos: ")
                              + RecordingMessages::chequeName(
                                  RegisterEntry::forCheque(data, composeCheque(data), "ESTACAO", {}))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("Já Consta na Lista de Cheques Impresso, Deseja Continuar?")))
        << told.toStdString();
    EXPECT_EQ(printedBy(folder), QStringList{"118"});
    // The journal is removed once its cheque is recorded.
    EXPECT_FALSE(QFile::exists(journal));

    fb::Attachment db = fb::Attachment::connect(server.params());
    const std::vector<RegisterRow> rows = registerRowsOf(db, account);
    // Exactly one register row for 118, with no problem found by rowProblem.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rowProblem(rows.front(), account), QString());
}

} // namespace
