/*
 * Loads a Firebird client library by file name and exposes its master, util and provider
 * interfaces. load keeps one FirebirdClient per file name for the whole process, so every caller
 * naming the same file shares one loaded library.
 */
#include "FirebirdClient.h"

#include "Error.h"

#include <firebird/Interface.h>

#include <QMutex>
#include <map>

namespace kivo::fb {

namespace {
using MasterEntry = Firebird::IMaster *(*)();
} // namespace

FirebirdClient &FirebirdClient::load(const QString &libraryFile)
{
    // Clients live until the process ends and are never destroyed: the library shuts its
    // engine down in its own exit handlers, after which no interface may be touched.
    static QMutex mutex;
    // The map is heap-allocated and never freed, so it outlives static destruction together with
    // the clients.
    static auto *clients = new std::map<QString, FirebirdClient *>;
    QMutexLocker lock(&mutex);
    // operator[] creates an empty slot on first use; names are compared exactly, so two spellings
    // of the same file load two clients.
    FirebirdClient *&slot = (*clients)[libraryFile];
    // If the constructor throws, the slot stays null and the next call tries to load again.
    if (!slot)
        slot = new FirebirdClient(libraryFile);
    return *slot;
}

QString FirebirdClient::libraryFileFor(const QString &dllSetting)
{
    const QString name = dllSetting.trimmed();
#ifdef Q_OS_WIN
    return name.isEmpty() ? QStringLiteral("fbclient.DLL") : name;
#else
    // For example "" or "FBCLIENT.dll" both become "libfbclient.so.2", while
    // "/opt/fb/lib/libfbclient.so" is returned unchanged.
    if (name.isEmpty() || name.compare(QLatin1String("fbclient.DLL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("libfbclient.so.2");
    return name;
#endif
}

FirebirdClient::FirebirdClient(const QString &libraryFile)
    : m_libraryFile(libraryFile), m_library(libraryFile)
{
    if (!m_library.load())
        throw Error(QStringLiteral("Não foi possível carregar a biblioteca cliente do Firebird \"%1\": %2")
                        .arg(libraryFile, m_library.errorString()));
    // A library without this entry point is rejected before any interface is fetched.
    const auto entry = reinterpret_cast<MasterEntry>(m_library.resolve("fb_get_master_interface"));
    if (!entry)
        throw Error(QStringLiteral("A biblioteca \"%1\" não é um cliente do Firebird 3 ou mais novo.")
                        .arg(libraryFile));
    m_master = entry();
    m_util = m_master->getUtilInterface();
    m_provider = m_master->getDispatcher();
    // Optional: a null pointer here makes sqlCode answer 0 rather than fail.
    m_sqlCode = reinterpret_cast<int (*)(const std::intptr_t *)>(m_library.resolve("isc_sqlcode"));
}

int FirebirdClient::sqlCode(const std::intptr_t *statusVector) const
{
    return m_sqlCode ? m_sqlCode(statusVector) : 0;
}

} // namespace kivo::fb
