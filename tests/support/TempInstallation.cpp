/*
 * Builds a throwaway station installation under one temporary root. Every path getter derives from
 * that root and the year, so they agree with the paths written into KIVO.INI. Any failure while
 * building throws std::runtime_error, so no object is left holding half an installation.
 */
#include "TempInstallation.h"

#include "TestDatabase.h"
#include "Windows1252.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace kivo::test {

namespace {
void writeText(const QString &path, const QString &content)
{
    // The text is encoded as Windows-1252, and a short write counts as a failure.
    const QByteArray text = toWindows1252(content);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
} // namespace

TempInstallation::TempInstallation() : TempInstallation(Options{}) {}

TempInstallation::TempInstallation(Options options) : m_year(options.year)
{
    // With year 2024 this creates programa, dados/RTM and dados/ARQ2024 under the root.
    if (!m_root.isValid() || !QDir(m_root.path()).mkpath(QStringLiteral("programa"))
        || !QDir(m_root.path()).mkpath(QStringLiteral("dados/RTM"))
        || !QDir(m_root.path()).mkpath(QStringLiteral("dados/ARQ%1").arg(m_year)))
        throw std::runtime_error("cannot create the temporary installation");
    m_environment.setProgramFolder(programFolder());
    m_environment.setArguments({QStringLiteral("ok")});

    // Caminho_Base_Dados gets dataRoot() with its trailing slash, the same prefix databasePath()
    // builds on.
    writeText(kivoIni(), QStringLiteral("; instalação de teste\r\n[KIVO]\r\nAno=%1\r\nServidor=\r\n"
                                        "Caminho_Base_Dados=%2\r\nDLL=fbclient.DLL\r\nTERMINAL_SERVICES=N\r\n")
                             .arg(m_year)
                             .arg(dataRoot()));
    writeText(paramChequeIni(), QStringLiteral("[Cheque]\r\n"));
    // The database path is split into folder and file name, so the copy lands exactly where
    // databasePath() points.
    if (options.withDatabase)
        TestDatabase::createCopy(QFileInfo(databasePath()).path(), QFileInfo(databasePath()).fileName());
}

QString TempInstallation::programFolder() const
{
    return m_root.filePath(QStringLiteral("programa"));
}

QString TempInstallation::dataRoot() const
{
    return m_root.filePath(QStringLiteral("dados")) + QLatin1Char('/');
}

QString TempInstallation::kivoIni() const
{
    return programFolder() + QStringLiteral("/KIVO.INI");
}

QString TempInstallation::paramChequeIni() const
{
    return programFolder() + QStringLiteral("/ParamCheque.ini");
}

QString TempInstallation::databasePath() const
{
    // With year 2024 this gives <root>/dados/ARQ2024/KIVO2024.FDB.
    return dataRoot() + QStringLiteral("ARQ%1/KIVO%1.FDB").arg(m_year);
}

void TempInstallation::setKivoValue(const QString &key, const QString &value)
{
    IniFile(kivoIni()).writeString(QStringLiteral("KIVO"), key, value);
}

} // namespace kivo::test
