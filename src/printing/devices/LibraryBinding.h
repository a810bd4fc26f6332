#pragma once

#include <QHash>
#include <QLibrary>
#include <QString>

// The makers' libraries use the platform's standard calling convention.
#if defined(_WIN32) && !defined(_WIN64)
#define KIVO_MAKER_CALL __stdcall
#else
#define KIVO_MAKER_CALL
#endif

namespace kivo {

// One maker library, loaded by file name on its first call. An operation that cannot be
// resolved (library missing, or exported name absent) returns the caller's failure result,
// so the printing routine shows its own message.
class LibraryBinding {
public:
    explicit LibraryBinding(QString fileName);

    template <typename... Args>
    int call(const char *operation, int failure, Args... args)
    {
        using Operation = qint32(KIVO_MAKER_CALL *)(Args...);
        const auto resolved = reinterpret_cast<Operation>(resolve(operation));
        return resolved ? resolved(args...) : failure;
    }

    const QString &fileName() const { return m_fileName; }

private:
    QFunctionPointer resolve(const char *operation);

    QString m_fileName;
    QLibrary m_library;
    bool m_loadTried = false;
    QHash<QByteArray, QFunctionPointer> m_resolved;
};

} // namespace kivo
