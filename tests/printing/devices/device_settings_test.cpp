/*
 * Tests how DeviceSettings reads ParamCheque.ini and how the fixture's devices open the ports that
 * it maps. Without the file the defaults apply: no library files, ten ports, and a spool folder
 * beside the file. The checked entries map COMn to /dev/ttyS(n-1) and LPTn to /dev/lp(n-1). The
 * file's sections override library files, single ports, the simulator folder and answer, and the
 * programmed call results. Port opening is checked both ways: writes reach the mapped file
 * unchanged, and names or paths that cannot be opened raise InputOutputError.
 */
#include "DeviceFixture.h"

#include "devices/InputOutputError.h"
#include "devices/DeviceSettings.h"
#include "devices/Port.h"
#include "settings/IniFile.h"

using namespace kivo;

namespace {

TEST(DeviceSettings, DefaultsWithoutAStationFile)
{
    QTemporaryDir folder;
    // The file does not exist, yet its folder still decides where the default spool goes.
    const DeviceSettings settings = DeviceSettings::fromStationFile(folder.filePath(QStringLiteral("ParamCheque.ini")));
    EXPECT_TRUE(settings.libraryFiles.isEmpty());
    EXPECT_EQ(settings.ports.size(), 10);
    EXPECT_EQ(settings.ports.value(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(settings.ports.value(QStringLiteral("COM6")), QStringLiteral("/dev/ttyS5"));
    EXPECT_EQ(settings.ports.value(QStringLiteral("LPT4")), QStringLiteral("/dev/lp3"));
    EXPECT_EQ(settings.spoolFolder, folder.filePath(QStringLiteral("spool")));
}

TEST(DeviceSettings, TheStationFileNamesLibrariesPortsAndSimulatedResults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ParamCheque.ini"));
    IniFile file(path);
    file.writeString(QStringLiteral("Bibliotecas"), QStringLiteral("CHRON32"), QStringLiteral("/opt/chronos/libchron32.so"));
    // Library values are kept as written, even a word rather than a path.
    file.writeString(QStringLiteral("Bibliotecas"), QStringLiteral("BemaDP32"), QStringLiteral("simulador"));
    file.writeString(QStringLiteral("Portas"), QStringLiteral("COM2"), QStringLiteral("/dev/ttyUSB0"));
    // Pasta is resolved against the station file's folder.
    file.writeString(QStringLiteral("Simulador"), QStringLiteral("Pasta"), QStringLiteral("treino"));
    // The answer is stored as Windows-1252 bytes, so the Ã becomes the single byte 0xC3.
    file.writeString(QStringLiteral("Simulador"), QStringLiteral("Resposta"), QStringLiteral("VERSÃO 2"));
    // Results are comma-separated integers per call name. A name that is not a known call is
    // dropped, as the check on NaoExiste shows.
    file.writeString(QStringLiteral("Resultados"), QStringLiteral("PLUS_CampoCheque"), QStringLiteral("1, 1, 0"));
    file.writeString(QStringLiteral("Resultados"), QStringLiteral("NaoExiste"), QStringLiteral("5"));

    const DeviceSettings settings = DeviceSettings::fromStationFile(path);
    EXPECT_EQ(settings.libraryFiles.value(MakerLibrary::CHRON32), QStringLiteral("/opt/chronos/libchron32.so"));
    EXPECT_EQ(settings.libraryFiles.value(MakerLibrary::BemaDP32), QStringLiteral("simulador"));
    EXPECT_FALSE(settings.libraryFiles.contains(MakerLibrary::Imprecheq));
    EXPECT_EQ(settings.ports.value(QStringLiteral("COM2")), QStringLiteral("/dev/ttyUSB0"));
    // Ports the file does not name keep their defaults.
    EXPECT_EQ(settings.ports.value(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(settings.spoolFolder, folder.filePath(QStringLiteral("treino")));
    EXPECT_EQ(settings.simulatedAnswer, QByteArray("VERS\xC3O 2"));
    EXPECT_EQ(settings.programmedResults.value(QStringLiteral("PLUS_CampoCheque")), (QList<int>{1, 1, 0}));
    EXPECT_FALSE(settings.programmedResults.contains(QStringLiteral("NaoExiste")));
}

class PortOpening : public test::DeviceFixture {};

TEST_F(PortOpening, APortMappedToAFileIsWrittenRaw)
{
    DeviceSettings settings;
    settings.ports = DeviceSettings::defaultPorts();
    const QString capture = folder.filePath(QStringLiteral("com3.bin"));
    QFile(capture).open(QIODevice::WriteOnly); // a plain file: no serial set-up
    settings.ports[QStringLiteral("COM3")] = capture;
    settings.ports[QStringLiteral("LPT1")] = folder.filePath(QStringLiteral("lpt1.bin"));
    useDevices(settings);
    // The bytes arrive unchanged, including the escape byte, the high byte and the CR LF.
    devices->openPort(QStringLiteral("COM3"))->write(QByteArray("\x1B\xB0\r\n"));
    devices->openPort(QStringLiteral("LPT1"))->write(QByteArray("abc"));
    QFile com(capture), lpt(folder.filePath(QStringLiteral("lpt1.bin")));
    ASSERT_TRUE(com.open(QIODevice::ReadOnly) && lpt.open(QIODevice::ReadOnly));
    EXPECT_EQ(com.readAll(), QByteArray("\x1B\xB0\r\n"));
    EXPECT_EQ(lpt.readAll(), QByteArray("abc"));
}

TEST_F(PortOpening, PortsThatCannotBeOpenedRaiseInputOutputErrors)
{
    DeviceSettings settings;
    settings.ports = DeviceSettings::defaultPorts();
    settings.ports[QStringLiteral("LPT1")] = folder.filePath(QStringLiteral("missing/folder/lpt1"));
    settings.ports[QStringLiteral("COM1")] = folder.filePath(QStringLiteral("missing/ttyS0"));
    useDevices(settings);
    // Two unreachable mapped paths, a name outside the map and a relative path: each is expected
    // to raise InputOutputError with the same message prefix.
    for (const char *name : {"LPT1", "COM1", "PRN", "../../etc/passwd"}) {
        try {
            devices->openPort(QLatin1String(name));
            ADD_FAILURE() << name << " opened";
        } catch (const InputOutputError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Erro de entrada/saída na porta ")))
                << error.message().toStdString();
        }
    }
}

} // namespace
