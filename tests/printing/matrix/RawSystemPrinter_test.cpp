/*
 * Tests RawSystemPrinter, which hands a job's bytes to the system print command found at a given
 * path. FakeLp writes a shell script into a temporary folder that saves each argument on its own
 * line to one file and its standard input to another, then exits with the chosen code, writing an
 * error line to standard error when that code is not zero. The tests read both files back to check
 * the bytes and arguments, and check the Error message for a refused job and for a command that
 * does not exist.
 */
#include "Error.h"
#include "matrix/RawSystemPrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

// A stand-in for the print manager's command: records its arguments and the job's bytes,
// and fails with a message when asked to.
class FakeLp {
public:
    // The first arg() fills %1 and %2 with the two record files; the second fills both %3 places
    // with the exit code. The script is then made executable by its owner so the printer can run
    // it.
    explicit FakeLp(int exitCode = 0)
    {
        m_script = m_dir.filePath(QStringLiteral("lp"));
        QFile file(m_script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                                  "cat > '%2'\n"
                                  "if [ %3 -ne 0 ]; then echo 'lp: The printer or class does not exist.' >&2; fi\n"
                                  "exit %3\n")
                       .arg(argumentsFile(), bytesFile())
                       .arg(exitCode)
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return m_script; }
    // One argument per line, as the script wrote them.
    QStringList arguments() const { return QString::fromUtf8(read(argumentsFile())).split('\n', Qt::SkipEmptyParts); }
    QByteArray bytes() const { return read(bytesFile()); }

private:
    QString argumentsFile() const { return m_dir.filePath(QStringLiteral("args.txt")); }
    QString bytesFile() const { return m_dir.filePath(QStringLiteral("job.bin")); }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // An empty array when the file is missing, as when the script never ran.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_script;
};

// The printer name holds a semicolon and $HOME, and must arrive after -d as one unchanged
// argument. The bytes keep their embedded zero because the length is given explicitly, sizeof less
// the literal's terminator.
TEST(RawSystemPrinter, SendsTheBytesUntouchedWithThePrinterNameAsOneArgument)
{
    FakeLp lp;
    const char raw[] = "\x1b@\x00\xff\r\nCHEQUE\x0c";
    const QByteArray bytes(raw, sizeof raw - 1);
    const QString name = QStringLiteral("Epson LX; rm -rf $HOME");
    RawSystemPrinter(lp.program()).print(name, bytes, QStringLiteral("Cheque"));
    EXPECT_EQ(lp.bytes(), bytes);
    EXPECT_EQ(lp.arguments(), (QStringList{"-o", "raw", "-t", "Cheque", "-d", name}));
}

// An empty printer name sends no -d, leaving the choice to the print system.
TEST(RawSystemPrinter, DefaultPrinterGetsNoDestination)
{
    FakeLp lp;
    RawSystemPrinter(lp.program()).print(QString(), "x", QStringLiteral("Cheque"));
    EXPECT_EQ(lp.arguments(), (QStringList{"-o", "raw", "-t", "Cheque"}));
}

// Exit code 1 must raise an Error that names the printer and quotes the script's standard error
// line.
TEST(RawSystemPrinter, FailureIsReportedWithTheManagersMessage)
{
    FakeLp failing(1);
    try {
        RawSystemPrinter(failing.program()).print(QStringLiteral("Nenhuma"), "x", QStringLiteral("Cheque"));
        FAIL() << "a failed job was taken as printed";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("O sistema de impressão recusou a impressão na impressora "
                                                  "Nenhuma (lp: The printer or class does not exist.). Nada foi impresso."));
    }
}

// The path lies in an empty folder, so no command exists there and the Error names the path.
TEST(RawSystemPrinter, AMissingPrintCommandIsToldPlainly)
{
    QTemporaryDir empty;
    const QString missing = empty.filePath(QStringLiteral("lp"));
    try {
        RawSystemPrinter(missing).print({}, "x", QStringLiteral("Cheque"));
        FAIL() << "a job without a print command was taken as printed";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "O comando de impressão do sistema (" + missing + ") não está instalado nesta "
                                   "estação: instale o pacote cups-client ou escolha uma porta para a impressora matricial.");
    }
}

} // namespace
} // namespace kivo
