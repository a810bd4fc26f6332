#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kivo::test {

// A folder on a small file system of its own (tmpfs) that a test can fill up or make
// read-only. Mounting needs root: without it, mounted() is false. Unmounted with the object.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_mountPoint.path(); }

    void fill();          // a filler file takes every free byte
    void makeReadOnly();  // remounted read-only
    void restore();       // filler removed, writable again

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};

} // namespace kivo::test
