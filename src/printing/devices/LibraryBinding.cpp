/*
 * Loads a maker library at most once and caches the address found for each operation name.
 */
#include "LibraryBinding.h"

namespace kivo {

LibraryBinding::LibraryBinding(QString fileName) : m_fileName(std::move(fileName)), m_library(m_fileName) {}

QFunctionPointer LibraryBinding::resolve(const char *operation)
{
    // Loading is tried only once. After a failed load, every resolve returns null without trying
    // again.
    if (!m_loadTried) {
        m_loadTried = true;
        m_library.load();
    }
    if (!m_library.isLoaded())
        return nullptr;
    const QByteArray name(operation);
    auto found = m_resolved.constFind(name);
    // A name the library lacks is cached as null too, so it is looked up only once.
    if (found == m_resolved.constEnd())
        found = m_resolved.insert(name, m_library.resolve(operation));
    return *found;
}

} // namespace kivo
