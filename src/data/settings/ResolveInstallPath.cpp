/*
 * Turns the installation settings into three folders (the year's database folder, the year's data
 * folder and the report folder) and into the database's full location. installFolder only builds
 * text. ResolveInstallPath reads KIVO.INI afresh and also creates the report folder.
 */
#include "ResolveInstallPath.h"

#include "Error.h"
#include "InstallSettings.h"
#include "files/SharedFolder.h"

#include <QDir>

namespace kivo {

QString installFolder(const InstallSettings &s, const QString &kind, QChar stationSeparator)
{
    const QString year = QStringLiteral("ARQ") + s.Ano;
    const QString k = kind.toUpper();
    // With Ano "2024" and Caminho_Base_Dados "D:\DADOS\", a local installation gives
    // "D:\DADOS\ARQ2024\". A server installation puts Servidor and ':' in front and ends with the
    // server's separator.
    if (k == QLatin1String("B"))
        return s.serverMode()
            ? s.Servidor + QLatin1Char(':') + s.Caminho_Base_Dados + year + s.serverSeparator()
            : s.Caminho_Base_Dados + year + stationSeparator;
    // In server mode the station reaches the data through Diretorio_Servidor rather than the
    // server-side root.
    const QString stationRoot = s.serverMode() ? s.Diretorio_Servidor : s.Caminho_Base_Dados;
    if (k == QLatin1String("D"))
        return stationRoot + year + stationSeparator;
    if (k == QLatin1String("RTM"))
        return stationRoot + QStringLiteral("RTM") + stationSeparator;
    return {};
}

QString ResolveInstallPath(const Environment &environment, const QString &kind)
{
    const QString folder = installFolder(InstallSettings::read(environment), kind, QDir::separator());
    // Only RTM touches the disk; a failed creation throws an Error naming the folder.
    if (kind.compare(QLatin1String("RTM"), Qt::CaseInsensitive) == 0 && !makeSharedFolder(folder))
        throw Error(QStringLiteral("Não é possível criar o diretório: ") + folder);
    return folder;
}

QString databaseLocation(const Environment &environment)
{
    const InstallSettings settings = InstallSettings::read(environment);
    // One reading of the settings serves both the folder and the file name.
    return installFolder(settings, QStringLiteral("B"), QDir::separator()) + settings.databaseFileName();
}

} // namespace kivo
