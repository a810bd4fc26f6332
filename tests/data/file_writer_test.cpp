/*
 * Tests FileWriter, which replaces a file's whole content, and makeSharedFolder, which creates
 * folders for a station's users. Modes are checked under a fixed umask. A station file is created
 * 0660 and keeps any mode it already has, shared folders come out 02770 whatever the umask, and a
 * failed write throws an Error naming the file while keeping the earlier content and leaving no
 * other files.
 */
#include "Error.h"
#include "QStringPrinter.h"
#include "files/FileWriter.h"
#include "files/SharedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using kivo::Error;
using kivo::FileWriter;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    // Gives only the permission bits, or 0 when the path cannot be read by stat.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The process's umask for the test's span, so that the modes asserted do not hang on the runner's.
class Umask {
public:
    // Sets the mask and keeps the old one, which the destructor puts back.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

class FileWriterTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
};

TEST_F(FileWriterTest, ReplacesTheWholeFile)
{
    FileWriter::write(path("lista.csv"), "primeira versão, mais longa");
    FileWriter::write(path("lista.csv"), "segunda");
    EXPECT_EQ(contentOf(path("lista.csv")), QByteArray("segunda"));
    // No temporary file is left beside the target.
    EXPECT_EQ(files(), QStringList{"lista.csv"});
}

TEST_F(FileWriterTest, StationFilesAreCreatedForOwnerAndGroupOnlyAndKeepTheModeTheyHave)
{
    const Umask loose(0);
    FileWriter::write(path("IMPCHEQUE.XML"), "<DADOS/>", FileWriter::Readers::Station);
    EXPECT_EQ(modeOf(path("IMPCHEQUE.XML")), 0660u);
    FileWriter::write(path("documento.pdf"), "%PDF");
    // Without Readers::Station a new file takes 0666 under umask 0.
    EXPECT_EQ(modeOf(path("documento.pdf")), 0666u);

    // An administrator's choice stays through every later write.
    ASSERT_EQ(::chmod(QFile::encodeName(path("IMPCHEQUE.XML")).constData(), 0640), 0);
    FileWriter::write(path("IMPCHEQUE.XML"), "<DADOS></DADOS>", FileWriter::Readers::Station);
    EXPECT_EQ(modeOf(path("IMPCHEQUE.XML")), 0640u);
    EXPECT_EQ(contentOf(path("IMPCHEQUE.XML")), QByteArray("<DADOS></DADOS>"));
}

TEST_F(FileWriterTest, SharedFoldersAreWritableByTheGroupWhateverTheUmask)
{
    // A clerk's umask that closes the group out, in a station folder whose new entries take
    // its group (set-group-ID): every folder made on the way lets the station's other users
    // write in it and keeps passing the group on; the folder that was there keeps its mode.
    const Umask strict(0077);
    // 02700 sets set-group-ID on the temporary folder while closing it to the group.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 02700), 0);
    ASSERT_TRUE(kivo::makeSharedFolder(path("spool/COM1")));
    const auto fullModeOf = [](const QString &folder) {
        struct stat info {};
        return ::stat(QFile::encodeName(folder).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    };
    EXPECT_EQ(fullModeOf(path("spool")), 02770u);
    EXPECT_EQ(fullModeOf(path("spool/COM1")), 02770u);
    // The folder that was already there keeps its mode.
    EXPECT_EQ(fullModeOf(dir.path()), 02700u);

    ASSERT_EQ(::chmod(QFile::encodeName(path("spool")).constData(), 0750), 0);
    // An existing folder is accepted and its mode is left as it is.
    ASSERT_TRUE(kivo::makeSharedFolder(path("spool")));
    EXPECT_EQ(modeOf(path("spool")), 0750u);

    FileWriter::write(path("ocupado"), "not a folder");
    // Returns false when a part of the path is a file.
    EXPECT_FALSE(kivo::makeSharedFolder(path("ocupado/spool")));
}

TEST_F(FileWriterTest, AFailedWriteNamesTheFileAndLeavesThePreviousOne)
{
    FileWriter::write(path("modelo.RTM"), "anterior");
    struct Case {
        const char *what;
        QString target;
        std::function<bool(QIODevice &)> produce;
        QString message;
    };
    const QString missingFolder = path("sem-pasta/modelo.RTM");
    const Case cases[] = {
        {"the content could not be produced", path("modelo.RTM"),
         [](QIODevice &file) { return file.write("metade") > 0 && false; },
         "Não foi possível gravar o arquivo \"" + QDir::toNativeSeparators(path("modelo.RTM")) + "\"."},
        {"the folder does not exist", missingFolder, [](QIODevice &file) { return file.write("x") == 1; },
         "Não foi possível gravar o arquivo \"" + QDir::toNativeSeparators(missingFolder) + "\": a pasta não existe."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            FileWriter::write(c.target, c.produce);
            ADD_FAILURE() << "the failure was not reported";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        // After either failure the old content is intact and no other file is in the folder.
        EXPECT_EQ(contentOf(path("modelo.RTM")), QByteArray("anterior"));
        EXPECT_EQ(files(), QStringList{"modelo.RTM"});
    }
}

} // namespace
