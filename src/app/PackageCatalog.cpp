/*
 * Builds the list of modules that make up the running program: one entry for the program file, one
 * for each own library from ownLibraries(), and on Linux one for each shared object the dynamic
 * loader reports. dl_iterate_phdr calls collect for every loaded object, and collect reads the
 * DT_NEEDED names from that object's dynamic section. The first object reported supplies the
 * program entry's requires list.
 */
#include "PackageCatalog.h"

#include "PackageList.h"
#include "Version.h"

#include <QCoreApplication>

#ifdef Q_OS_LINUX
#include <link.h>
#endif

namespace kivo {

namespace {

#ifdef Q_OS_LINUX
// The DT_NEEDED entries of a loaded object's dynamic section.
QStringList neededLibraries(const dl_phdr_info *info)
{
    QStringList needed;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info->dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        // p_vaddr is relative to the object's load base dlpi_addr, so the sum is the dynamic
        // section's address in memory.
        const auto *dynamic = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + header.p_vaddr);
        const char *strings = nullptr;
        for (const ElfW(Dyn) *d = dynamic; d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_STRTAB) {
                // The loader relocates this address in place for most objects, not for all.
                ElfW(Addr) address = d->d_un.d_ptr;
                // An address below the load base is taken as an unrelocated offset and rebased.
                if (address < info->dlpi_addr)
                    address += info->dlpi_addr;
                strings = reinterpret_cast<const char *>(address);
            }
        // Without a string table the names can't be read, so the scan of this object stops.
        if (!strings)
            break;
        for (const ElfW(Dyn) *d = dynamic; d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_NEEDED)
                needed << QString::fromLocal8Bit(strings + d->d_un.d_val);
    }
    return needed;
}

struct Walk {
    QStringList programRequires;
    QList<PackageModule> shared;
    bool programSeen = false;
};

int collect(dl_phdr_info *info, size_t, void *data)
{
    auto &walk = *static_cast<Walk *>(data);
    const QString name = QString::fromLocal8Bit(info->dlpi_name);
    // The program itself comes first, with an empty name; the kernel's vdso has no file.
    if (!walk.programSeen) {
        walk.programSeen = true;
        walk.programRequires = neededLibraries(info);
    } else if (name.startsWith(QLatin1Char('/'))) {
        walk.shared.append({name, {}, neededLibraries(info), {}, false});
    }
    // Returning 0 keeps dl_iterate_phdr going through every loaded object.
    return 0;
}
#endif

} // namespace

QList<PackageModule> loadedPackages()
{
    QList<PackageModule> modules;
    PackageModule program;
    program.fileName = QCoreApplication::applicationFilePath();
    program.units << QStringLiteral("main (Main Unit )");
    program.description = QStringLiteral("Emissão de Cheques ") + QLatin1String(ProgramVersion);
    program.runOnly = true;
    modules.append(program);
    for (const OwnLibrary &own : ownLibraries()) {
        PackageModule library;
        library.fileName = own.name;
        library.units = own.units;
        library.requires_ = own.requires_;
        modules.append(library);
    }
#ifdef Q_OS_LINUX
    Walk walk;
    dl_iterate_phdr(collect, &walk);
    // The program entry was appended first, so front() is that entry.
    modules.front().requires_ = walk.programRequires;
    modules << walk.shared;
#endif
    return modules;
}

} // namespace kivo
