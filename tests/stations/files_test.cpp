#include "QStringPrinter.h"

#include "Error.h"
#include "SmallDisk.h"
#include "StationCheque.h"
#include "options/PrinterOptionsFile.h"
#include "report/ChequeDataFiles.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace kivo;
using namespace kivo::test;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One of the files a station writes: its name and a write of version 1 or 2 of it.
struct StationFile {
    const char *name;
    std::function<void(const QString &folder, int version)> write;
};

const StationFile stationFiles[] = {
    {"IMPCHEQUE.XML",
     [](const QString &folder, int version) {
         ChequeDataFiles::writeChequeFile(folder, {stationChequeFileRow(stationCheque("1234-5", version))});
     }},
    {"IMPCHEQUE_COPIA.XML",
     [](const QString &folder, int version) {
         ChequeDataFiles::writeCopyFile(folder, {{"CHEQUE", QString::number(version)}, {"FAVORECIDO", "FORNECEDOR"}});
     }},
    {"ParamCheque.ini",
     [](const QString &folder, int version) {
         PrinterOptions options;
         options.printerKind = version == 1 ? PrinterKind::Matricial : PrinterKind::Laser;
         PrinterOptionsFile(QDir(folder).filePath("ParamCheque.ini")).save(options);
     }},
};

enum class Fault { FullDisk, ReadOnlyFolder };

TEST(StationFiles, AFailedWriteIsReportedAndLeavesThePreviousFile)
{
    for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder}) {
        for (const StationFile &file : stationFiles) {
            SCOPED_TRACE(std::string(file.name) + (fault == Fault::FullDisk ? " on a full disk" : " in a read-only folder"));
            SmallDisk disk;
            if (!disk.mounted())
                GTEST_SKIP() << "mounting a small file system needs root";
            const QString path = QDir(disk.path()).filePath(QString::fromLatin1(file.name));
            file.write(disk.path(), 1);
            const QByteArray before = contentOf(path);
            ASSERT_FALSE(before.isEmpty());

            fault == Fault::FullDisk ? disk.fill() : disk.makeReadOnly();
            try {
                file.write(disk.path(), 2);
                ADD_FAILURE() << "the write was not reported";
            } catch (const Error &error) {
                EXPECT_TRUE(error.message().startsWith("Não foi possível gravar o arquivo")) << error.what();
            }
            EXPECT_EQ(contentOf(path), before);
            disk.restore();
            // Nothing left behind half-written, and the next write works.
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(file.name)});
            file.write(disk.path(), 2);
            EXPECT_NE(contentOf(path), before);
        }
    }
}

} // namespace
