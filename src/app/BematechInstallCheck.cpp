/*
 * Checks that the printer library and its settings file can be found before the printer is used.
 * It builds one folder list: the library's own folder first when a path with a folder was
 * configured, then the program folder, then the system library folders. Each needed name is tested
 * against that list.
 */
#include "BematechInstallCheck.h"

#include "context/Environment.h"
#include "devices/DeviceSettings.h"
#include "devices/MakerLibrary.h"
#include "settings/IniFile.h"

#include <QFileInfo>

namespace kivo {

namespace {

bool foundIn(const QStringList &folders, const QString &fileName)
{
    for (const QString &folder : folders)
        if (!folder.isEmpty() && QFileInfo::exists(IniFile::pathIn(folder, fileName)))
            return true;
    return false;
}

QString incomplete(const char *file)
{
    return QStringLiteral("Instalação Incompleta de Utilitário\r\r") + QLatin1String(file)
        + QStringLiteral(" não Encontrado");
}

} // namespace

QStringList systemLibraryFolders(const Environment &environment)
{
#ifdef Q_OS_WIN
    // Both folders come from SystemRoot, with its System32 subfolder searched before the folder
    // itself.
    const QString windows = environment.variable(QStringLiteral("SystemRoot"));
    return {windows + QStringLiteral("/System32"), windows};
#else
    Q_UNUSED(environment)
    return {QStringLiteral("/usr/local/lib"), QStringLiteral("/usr/lib/x86_64-linux-gnu"), QStringLiteral("/usr/lib64"),
            QStringLiteral("/usr/lib"), QStringLiteral("/lib")};
#endif
}

QString missingBematechFiles(const DeviceSettings &settings, const Environment &environment)
{
    const QString library = settings.libraryFiles.value(
        MakerLibrary::BemaDP32, QLatin1String(makerLibraryInfo(MakerLibrary::BemaDP32).fileName));
    // A library set to the simulated device, written in any case, needs no files.
    if (library.compare(QLatin1String(DeviceSettings::Simulated), Qt::CaseInsensitive) == 0)
        return {};
    QStringList folders{environment.programFolder()};
    folders << systemLibraryFolders(environment);
    const QFileInfo given(library);
    // A library named with its folder is looked for there first, with its settings file.
    if (given.isAbsolute())
        folders.prepend(given.absolutePath());
    // Only the file name of the configured library is searched for, in every listed folder; the
    // settings file is looked for in the same folders, so it may sit beside the library.
    if (!foundIn(folders, given.fileName()))
        return incomplete("BEMADP32.DLL");
    if (!foundIn(folders, QStringLiteral("BEMADP32.INI")))
        return incomplete("BEMADP32.INI");
    return {};
}

} // namespace kivo
