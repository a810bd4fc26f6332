#pragma once

#include <QLibrary>
#include <QString>
#include <cstdint>

namespace Firebird {
class IMaster;
class IUtil;
class IProvider;
} // namespace Firebird

namespace kivo::fb {

// The Firebird client library, loaded at run time by file name. Only
// fb_get_master_interface is needed; everything else goes through the OO API, but for
// isc_sqlcode, which the OO API of Firebird 3 lacks.
class FirebirdClient {
public:
    // The client of that library file, loaded on first use and kept for the whole run.
    // Throws kivo::Error when the library cannot be loaded.
    static FirebirdClient &load(const QString &libraryFile);

    // The file name that the installation setting `DLL` means on this platform:
    // "fbclient.DLL" (the default, also when empty) is libfbclient.so.2 outside Windows.
    static QString libraryFileFor(const QString &dllSetting);

    Firebird::IMaster *master() const { return m_master; }
    Firebird::IUtil *util() const { return m_util; }
    Firebird::IProvider *provider() const { return m_provider; }
    const QString &libraryFile() const { return m_libraryFile; }
    // The SQL code of a status vector (isc_sqlcode of the same library; 0 when it lacks it).
    int sqlCode(const std::intptr_t *statusVector) const;

    FirebirdClient(const FirebirdClient &) = delete;
    FirebirdClient &operator=(const FirebirdClient &) = delete;
private:
    explicit FirebirdClient(const QString &libraryFile);

    QString m_libraryFile;
    QLibrary m_library;
    Firebird::IMaster *m_master = nullptr;
    Firebird::IUtil *m_util = nullptr;
    Firebird::IProvider *m_provider = nullptr;
    int (*m_sqlCode)(const std::intptr_t *) = nullptr;
};

} // namespace kivo::fb
