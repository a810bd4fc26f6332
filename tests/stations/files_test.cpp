/*
 * Checks two rules for every file a station writes. Files holding the station's own data get no
 * permissions for other users. A write that fails on a full disk or in a read-only folder throws
 * an Error naming the file and leaves the previous version as it was. stationFiles pairs each file
 * name with a function that writes version 1 or 2 through the program's own writer, so both tests
 * loop over one table. The fault test needs SmallDisk, a small mounted file system it can fill or
 * make read-only, and skips when that cannot be mounted.
 */
#include "QStringPrinter.h"

#include "Error.h"
#include "SmallDisk.h"
#include "StationCheque.h"
#include "ChequeListCsv.h"
#include "matrix/MatrixPageFile.h"
#include "options/PrinterOptionsFile.h"
#include "report/ChequeDataFiles.h"
#include "report/ReportPainter.h"
#include "report/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace kivo;
using namespace kivo::test;

// Returns an empty array both for an empty file and for one that cannot be opened. The fault test
// asserts the first write is non-empty, so an empty result later means the file is gone.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A one-page report that says which version it is.
ReportDocument versionReport(int version)
{
    // The version appears in both the title and the page text, so versions 1 and 2 give PDFs of
    // different content.
    ReportDocument document;
    document.title = QStringLiteral("Cheques Impressos %1").arg(version);
    RenderedItem text;
    text.rect = QRectF(10, 10, 80, 6);
    text.text = QStringLiteral("versão %1").arg(version);
    document.pages.append(RenderedPage{{text}});
    return document;
}

// One of the files a station writes: its name, a write of version 1 or 2 of it, and whether
// it holds the station's data (settings, cheques) rather than a document of the user's.
struct StationFile {
    const char *name;
    std::function<void(const QString &folder, int version)> write;
    // True means the file's permissions must exclude other users. False means the file keeps some
    // permission for others when the umask is 0.
    bool stationData = false;
};

const StationFile stationFiles[] = {
    {"IMPCHEQUE.XML",
     [](const QString &folder, int version) {
         // The cheque's number is the version, so the two writes differ in content.
         ChequeDataFiles::writeChequeFile(folder, {stationChequeFileRow(stationCheque("1234-5", version))});
     },
     true},
    {"IMPCHEQUE_COPIA.XML",
     [](const QString &folder, int version) {
         ChequeDataFiles::writeCopyFile(folder, {{"CHEQUE", QString::number(version)}, {"FAVORECIDO", "FORNECEDOR"}});
     },
     true},
    {"ParamCheque.ini",
     [](const QString &folder, int version) {
         PrinterOptions options;
         // The printer kind alone makes the two saved versions differ.
         options.printerKind = version == 1 ? PrinterKind::Matricial : PrinterKind::Laser;
         PrinterOptionsFile(QDir(folder).filePath("ParamCheque.ini")).save(options);
     },
     true},
    {"Cheques Impressos.csv",
     [](const QString &folder, int version) {
         ChequeListCsv::write(QDir(folder).filePath("Cheques Impressos.csv"), "CHEQUE\r\n" + QByteArray::number(version));
     },
     false},
    {"Lista.RTM",
     [](const QString &folder, int version) {
         ReportTemplate design;
         design.name = QStringLiteral("Lista %1").arg(version);
         design.saveToFile(QDir(folder).filePath("Lista.RTM"));
     },
     false},
    {"cheque.mtx",
     [](const QString &folder, int version) {
         MatrixPage page({6, 2, 20, MatrixPitch::Cpi10});
         page.place(1, 1, QStringLiteral("versão %1").arg(version));
         MatrixPageFile::save(page, QDir(folder).filePath("cheque.mtx"));
     },
     false},
    {"Cheques Impressos.pdf",
     [](const QString &folder, int version) {
         ReportPainter::writePdf(versionReport(version), QDir(folder).filePath("Cheques Impressos.pdf"));
     },
     false},
};

TEST(StationFiles, TheStationsDataIsCreatedForItsUsersOnly)
{
    // With umask 0 the process masks nothing, so a file lacking permissions for others was made
    // that way by its writer. The previous mask is put back after the loop.
    const mode_t previousMask = ::umask(0);
    for (const StationFile &file : stationFiles) {
        SCOPED_TRACE(file.name);
        QTemporaryDir dir;
        file.write(dir.path(), 1);
        const QFile::Permissions others = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions permissions = QFile(dir.filePath(QString::fromUtf8(file.name))).permissions();
        // Station data must have no read, write or execute bit for others. User documents must
        // have at least one.
        EXPECT_EQ((permissions & others) == QFile::Permissions(), file.stationData);
    }
    ::umask(previousMask);
}

enum class Fault { FullDisk, ReadOnlyFolder };

TEST(StationFiles, AFailedWriteIsReportedAndLeavesThePreviousFile)
{
    for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder}) {
        for (const StationFile &file : stationFiles) {
            SCOPED_TRACE(std::string(file.name) + (fault == Fault::FullDisk ? " on a full disk" : " in a read-only folder"));
            // A fresh SmallDisk for each fault and file, so one case's full or read-only disk
            // never reaches the next.
            SmallDisk disk;
            if (!disk.mounted())
                GTEST_SKIP() << "mounting a small file system needs root";
            const QString path = QDir(disk.path()).filePath(QString::fromLatin1(file.name));
            file.write(disk.path(), 1);
            const QByteArray before = contentOf(path);
            ASSERT_FALSE(before.isEmpty());

            fault == Fault::FullDisk ? disk.fill() : disk.makeReadOnly();
            try {
                // Version 2 must throw. Returning normally means the failure went unreported.
                file.write(disk.path(), 2);
                ADD_FAILURE() << "the write was not reported";
            } catch (const Error &error) {
                EXPECT_TRUE(error.message().startsWith("Não foi possível gravar o arquivo")) << error.what();
                EXPECT_TRUE(error.message().contains(QString::fromUtf8(file.name))) << error.what();
            }
            // The failed write must leave the existing file byte for byte.
            EXPECT_EQ(contentOf(path), before);
            disk.restore();
            // Nothing left behind half-written, and the next write works.
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(file.name)});
            file.write(disk.path(), 2);
            // Version 2 now succeeds and differs from version 1, so the disk works again and the
            // earlier equality check meant something.
            EXPECT_NE(contentOf(path), before);
        }
    }
}

} // namespace
