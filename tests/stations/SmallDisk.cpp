/*
 * Gives a test a folder on its own 256 KiB tmpfs, mounted over a QTemporaryDir, so it can fill it
 * up or make it read-only and then undo that. Every mount change runs the mount command through
 * run, and only the constructor needs root; the destructor unmounts only what the constructor
 * mounted.
 */
#include "SmallDisk.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>
#include <unistd.h>

namespace kivo::test {

namespace {
bool run(const QStringList &command)
{
    QProcess process;
    process.start(command.first(), command.mid(1));
    // True only when the command ends normally with status 0 within 30 seconds; a command that
    // cannot start fails the wait and gives false.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

const QString fillerName = QStringLiteral("/enchimento");
} // namespace

SmallDisk::SmallDisk()
{
    // Without root or a temporary folder nothing is mounted and m_mounted stays false.
    if (geteuid() != 0 || !m_mountPoint.isValid())
        return;
    m_mounted = run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=256k,mode=0700"), QStringLiteral("tmpfs"), path()});
}

SmallDisk::~SmallDisk()
{
    // Lazy unmount, so files still open on the disk do not keep it mounted.
    if (m_mounted)
        run({QStringLiteral("umount"), QStringLiteral("-l"), path()});
}

void SmallDisk::fill()
{
    QFile filler(path() + fillerName);
    if (!filler.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create the filler file");
    const QByteArray block(4096, 'x');
    // Each block is flushed so that a full disk shows up as a failed write or flush now rather
    // than in the buffer.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // What is left is less than a block: take it byte by byte.
    while (filler.write("x", 1) == 1 && filler.flush()) {
    }
}

void SmallDisk::makeReadOnly()
{
    // Unlike restore, a failure here throws, since the test would otherwise go on writing to a
    // writable disk.
    if (!run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro"), path()}))
        throw std::runtime_error("cannot make the small disk read-only");
}

void SmallDisk::restore()
{
    // Remounting writable comes first, as the filler cannot be removed from a read-only disk.
    run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,rw"), path()});
    QFile::remove(path() + fillerName);
}

} // namespace kivo::test
