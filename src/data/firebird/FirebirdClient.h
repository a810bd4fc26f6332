#pragma once

#include <QLibrary>
#include <QString>
#include <memory>

namespace Firebird {
class IMaster;
class IUtil;
class IProvider;
} // namespace Firebird

namespace kivo::fb {

// The Firebird client library, loaded at run time by file name. Only
// fb_get_master_interface is resolved; everything else goes through the OO API.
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

    FirebirdClient(const FirebirdClient &) = delete;
    FirebirdClient &operator=(const FirebirdClient &) = delete;
    ~FirebirdClient();

private:
    explicit FirebirdClient(const QString &libraryFile);

    QString m_libraryFile;
    QLibrary m_library;
    Firebird::IMaster *m_master = nullptr;
    Firebird::IUtil *m_util = nullptr;
    Firebird::IProvider *m_provider = nullptr;
};

} // namespace kivo::fb
