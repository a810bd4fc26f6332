#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kivo {

// A private folder for the files a fuzzer hands to the readers, removed when the run ends.
// It lies in memory where the system offers it: the writers flush every file to disk, which
// would otherwise make each run wait for the disk.
inline QString scratchFolder(const QString &name)
{
    static const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir root(QFileInfo(memory).isWritable() ? memory + QStringLiteral("/kivo-fuzz-XXXXXX")
                                                              : QString());
    QDir(root.path()).mkpath(name);
    return QDir(root.path()).filePath(name);
}

// Replaces the file with the bytes; false when it cannot be written (the run then stops).
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace kivo
