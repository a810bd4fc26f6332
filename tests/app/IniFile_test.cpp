/*
 * Tests an INI reader and writer against files written as raw bytes in a temporary folder. Reads
 * ignore the case of sections and keys, trim blanks, drop enclosing quotes, and fall back to the
 * given default when the file, section or key is absent. Writes must change only the bytes of the
 * line they touch. New keys go at the end of their section and new sections at the end of the
 * file, and the file's own line ending is kept. A value already stored exactly leaves the file
 * alone, and line breaks are refused before anything is written. The fixture's helpers write and
 * read bytes with no text conversion, so every check compares exact bytes.
 */
#include "settings/IniFile.h"

#include "Error.h"
#include "QStringPrinter.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kivo;

namespace {

// Each test gets a fresh temporary folder, so no file survives from one test to the next; path()
// names the same file name in it whether or not the file exists yet.
class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("KIVO.INI")); }

    // Writes the bytes with no text conversion, so CR LF, LF and non-UTF-8 bytes reach the file
    // exactly; a failed open ends this helper through ASSERT_TRUE, not the whole test.
    void writeBytes(const QByteArray &bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(path());
        // A file that cannot be opened reads as an empty array, so a missing file compares equal
        // to empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// Mixes a comment line, blanks around "=" and after the value, a quoted value, an empty value, a
// blank separator line and a second section that reuses "Ano". A read or write that hits the wrong
// section, or rewrites more than one line, therefore shows up in the exact byte comparisons.
const QByteArray SharedFile = "; arquivo do sistema\r\n"
                              "[KIVO]\r\n"
                              "Ano=2018\r\n"
                              "Servidor = db01/3055 \r\n"
                              "Caminho=\"C:\\KIVO 8\\\"\r\n"
                              "Vazio=\r\n"
                              "\r\n"
                              "[Contas]\r\n"
                              "; chave de outro modulo\r\n"
                              "Ano=1999\r\n"
                              "Usu\xe1rio=Jos\xe9\r\n";

TEST_F(IniFileTest, ReadsWithoutRegardToCaseAndDefaults)
{
    writeBytes(SharedFile);
    const IniFile ini(path());
    // A case with a non-empty default and an empty expected result ("Vazio") shows that a key
    // present with no value wins over the default.
    struct Case {
        const char *section, *key, *defaultValue, *expected;
    } cases[] = {
        {"KIVO", "Ano", "", "2018"},
        {"kivo", "ANO", "", "2018"},       // section and key in any case
        {"Contas", "ano", "", "1999"},     // same key in another section
        {"KIVO", "Servidor", "", "db01/3055"}, // blanks around the value
        {"KIVO", "Caminho", "", "C:\\KIVO 8\\"}, // enclosing quotes dropped
        {"KIVO", "Vazio", "x", ""},        // present but empty is not the default
        {"KIVO", "DLL", "fbclient.DLL", "fbclient.DLL"},
        {"Outra", "Ano", "d", "d"},
        {"Contas", "Usuário", "", "José"},  // Windows-1252 text
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                 QString::fromUtf8(c.defaultValue)),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    // The section map is looked up with the key lower-cased, so its keys are stored in lower case;
    // a missing section or key gives the case's default through value(key, default).
    for (const Case &c : cases) // the whole section read at once reads the same
        EXPECT_EQ(ini.readSection(QString::fromUtf8(c.section))
                      .value(QString::fromUtf8(c.key).toLower(), QString::fromUtf8(c.defaultValue)),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    EXPECT_EQ(ini.readInteger("KIVO", "Ano", 0), 2018);
    // "db01/3055" is not a whole number, so the default 7 comes back instead of a partial parse.
    EXPECT_EQ(ini.readInteger("KIVO", "Servidor", 7), 7);
    EXPECT_TRUE(ini.valueExists("kivo", "vazio"));
    // Existence is checked per section: "Servidor" is only in [KIVO].
    EXPECT_FALSE(ini.valueExists("Contas", "Servidor"));
}

TEST_F(IniFileTest, MissingFileReadsDefaults)
{
    // Nothing is written first, so the file is absent and construction must not fail on that.
    const IniFile ini(path());
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("KIVO", "SO_Servidor", "WINDOWS"), "WINDOWS");
    EXPECT_EQ(ini.readInteger("Cheque", "AlturaForm", 0), 0);
}

TEST_F(IniFileTest, WriteChangesOnlyItsOwnLine)
{
    writeBytes(SharedFile);
    IniFile ini(path());
    ini.writeString("kivo", "ANO", "2024");
    QByteArray expected = SharedFile;
    // The write names the key as "kivo"/"ANO", but the line keeps its spelling "Ano=" and only the
    // value bytes change; comments and CR LF endings elsewhere stay byte for byte.
    expected.replace("Ano=2018", "Ano=2024"); // the file's own spelling of the key stays
    EXPECT_EQ(bytes(), expected);

    ini.writeString("KIVO", "DLL", "fbclient.DLL");
    // "DLL" is not in [KIVO], so it goes after the section's last key line "Vazio=" and before the
    // blank line that ends the section.
    expected.replace("Vazio=\r\n", "Vazio=\r\nDLL=fbclient.DLL\r\n"); // at the end of its section
    EXPECT_EQ(bytes(), expected);

    ini.writeString("Cheque", "Porta", "COM1");
    // An absent section is appended after one blank line, using the file's CR LF endings.
    expected += "\r\n[Cheque]\r\nPorta=COM1\r\n";
    EXPECT_EQ(bytes(), expected);
    // After three writes the second section's "Ano" still reads 1999, so none of them touched
    // [Contas].
    EXPECT_EQ(ini.readString("Contas", "Ano"), "1999");
}

TEST_F(IniFileTest, WriteKeepsTheUnusedBytesOfOtherLines)
{
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252.
    const QByteArray file = "[COM1]\r\nDispositivo=/dev/tt\x81\x8d\x8f\x90\x9d\r\n[KIVO]\r\nAno=2018\r\n";
    // The exact comparison requires every line other than the edited one to reach the new file as
    // the same raw bytes, even bytes that have no Windows-1252 character.
    writeBytes(file);
    IniFile(path()).writeString("KIVO", "Ano", "2024");
    QByteArray expected = file;
    expected.replace("Ano=2018", "Ano=2024");
    EXPECT_EQ(bytes(), expected);
}

TEST_F(IniFileTest, KeepsLfLineEndsAndWritesCrLfForNewFile)
{
    // An LF-only file: the inserted key line must also end in LF, placed before the next section
    // header.
    writeBytes("[Cheque]\nPorta=COM2\n[Outro]\nX=1\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("Cheque", "Porta"), "COM2");
    ini.writeString("Cheque", "ImpPadrao", "Laser");
    EXPECT_EQ(bytes(), QByteArray("[Cheque]\nPorta=COM2\nImpPadrao=Laser\n[Outro]\nX=1\n"));

    // The file is deleted under a live object; the next write creates it anew, and a new file
    // takes CR LF endings.
    QFile::remove(path());
    ini.writeInteger("Cheque", "AlturaForm", 308);
    ini.writeString("Cheque", "Impressora", "Sala da Tesouraria – 2º andar");
    // Non-ASCII characters are stored as single Windows-1252 bytes, and the read below gives back
    // the same text.
    EXPECT_EQ(bytes(), QByteArray("[Cheque]\r\nAlturaForm=308\r\n"
                                  "Impressora=Sala da Tesouraria \x96 2\xba andar\r\n"));
    EXPECT_EQ(ini.readString("cheque", "impressora"), "Sala da Tesouraria – 2º andar");
}

TEST_F(IniFileTest, WritingTheValueAlreadyThereLeavesTheFileAlone)
{
    writeBytes(SharedFile);
    // Returns the file's inode, or 0 when stat fails; a rewrite that replaces the file shows up as
    // a changed number.
    const auto inode = [this] {
        struct stat status {};
        return ::stat(path().toLocal8Bit().constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    IniFile ini(path());
    // The same value under other cases of section and key: no rewrite happens, so the inode stays.
    ini.writeString("kivo", "ANO", "2018");
    EXPECT_EQ(inode(), before); // a rewrite replaces the file, and with it the inode
    // The stored line is "Servidor = db01/3055 ". Its trimmed value matches, but the write still
    // replaces the line with the compact form. So the no-op check compares the line's text, not
    // only the parsed value.
    ini.writeString("KIVO", "Servidor", "db01/3055"); // same value, other spacing: rewritten
    EXPECT_NE(inode(), before);
    EXPECT_TRUE(bytes().contains("\r\nServidor=db01/3055\r\n"));
}

TEST_F(IniFileTest, RefusesLineBreaksAndKeepsTheFile)
{
    writeBytes(SharedFile);
    IniFile ini(path());
    // A value with CR LF or LF would split into extra lines, such as a second "Servidor" key; each
    // throws Error.
    for (const QString &value : {QStringLiteral("x\r\nServidor=intruso"), QStringLiteral("a\nb")})
        EXPECT_THROW(ini.writeString("KIVO", "Caminho", value), Error);
    EXPECT_THROW(ini.writeString("KIVO", "A\nB", "1"), Error);
    // Several keys at once: a bad one anywhere writes none of them.
    EXPECT_THROW(ini.writeStrings("KIVO", {{"Ano", "2030"}, {"Caminho", "a\nb"}}), Error);
    // Three refused writes, one of them a batch with a good first key, leave the file byte for
    // byte as it was, so a batch is checked in full before any line is written.
    EXPECT_EQ(bytes(), SharedFile);
    // A valid batch both updates an existing key and appends a new one in a single call.
    ini.writeStrings("KIVO", {{"Ano", "2030"}, {"Nova", "1"}});
    EXPECT_EQ(ini.readString("KIVO", "Ano"), "2030");
    EXPECT_EQ(ini.readString("KIVO", "Nova"), "1");
}

TEST_F(IniFileTest, UnwritableFileRaisesPortugueseError)
{
    // "sem/pasta" does not exist in the temporary folder, so the file cannot be created; the
    // message gives the path with the platform's native separators.
    IniFile ini(dir.filePath("sem/pasta/ParamCheque.ini"));
    try {
        ini.writeString("Cheque", "Porta", "COM1");
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o arquivo \"%1\": a pasta não existe.")
                                   .arg(QDir::toNativeSeparators(ini.path())));
    }
}

TEST_F(IniFileTest, FindsFileWithoutRegardToCase)
{
    writeBytes("[KIVO]\r\nAno=2020\r\n");
    QFile::rename(path(), dir.filePath("Kivo.ini"));
    // The lookup matches the file name without regard to case and returns the name as spelled on
    // disk; a trailing "/" on the folder gives the same path.
    EXPECT_EQ(IniFile::pathIn(dir.path(), "KIVO.INI"), dir.filePath("Kivo.ini"));
    EXPECT_EQ(IniFile::pathIn(dir.path() + "/", "kivo.ini"), dir.filePath("Kivo.ini"));
    // Reading through the resolved path finds the value in the renamed file.
    EXPECT_EQ(IniFile(IniFile::pathIn(dir.path(), "KIVO.INI")).readString("KIVO", "Ano"), "2020");
    // Absent: the name as asked, so that a write creates it.
    EXPECT_EQ(IniFile::pathIn(dir.path(), "ParamCheque.ini"), dir.filePath("ParamCheque.ini"));
}

} // namespace
