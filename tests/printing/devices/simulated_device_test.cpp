/*
 * Pins down the behaviour of the simulated device that the other device tests rely on. Every
 * library call is logged as one line, "name(args) = result", and unprogrammed calls return 1.
 * Programmed results are used in turn, with the last one repeating. Port writes are kept as raw
 * bytes and logged in hex, and strings are escaped so that each call stays on one line.
 */
#include "DeviceFixture.h"

#include "devices/ChequeFacePrinter.h"
#include "devices/ChronosLibrary.h"
#include "devices/Port.h"
#include "protocols/CopyTexts.h"

#include "../protocols/SampleCheque.h"

using namespace kivo;

namespace {

class SimulatedDeviceTest : public test::DeviceFixture {};

TEST_F(SimulatedDeviceTest, TranscriptOfAWholeSotomaqChequeWithItsCopy)
{
    PrinterOptions options;
    options.RgPortaSerial = 1;
    // With "S" the routine also prints a copy. After the cheque is ejected, the port opens again,
    // the copy block is sent as one block, and the port closes.
    ChequeFacePrinter(context).printSotomaq(test::sampleCheque(), options, QStringLiteral("S"));
    const QString block = chronosCopyBlock(test::sampleCheque());
    // Port 2 comes from serial port index 1. The first call's arguments after the port are the
    // fixed line settings.
    const QStringList expected = {
        "PLUS_AbreEx(2, 9600, 0, 8, 1) = 1",
        "PLUS_ProgramaBancos(2, 1, \"BANCO DO BRASIL\") = 1",
        "PLUS_CampoCheque(2, 0, \"JOSE DA CONCEICAO\") = 1",
        "PLUS_CampoCheque(2, 1, \"SAO JOSE\") = 1",
        "PLUS_CampoCheque(2, 2, \"BANCO DO BRASIL\") = 1",
        "PLUS_CampoCheque(2, 3, \"1234,56\") = 1",
        "PLUS_CampoCheque(2, 4, \"05/01/25\") = 1",
        "PLUS_CampoCheque(2, 99, \"_\") = 1",
        "PLUS_ImprimeCheque(2) = 1",
        "PLUS_Ejeta(2) = 1",
        "PLUS_Abre(2) = 1",
        "PLUS_EnviaBloco(2, \"" + block + "\") = 1",
        "PLUS_Ejeta(2) = 1",
        "PLUS_Fecha(2) = 1",
    };
    EXPECT_EQ(transcript(), expected);
    // One prompt comes before the cheque is printed and one before the copy paper.
    EXPECT_EQ(prompt.texts(), (QStringList{"Coloque o Cheque na Posição Correta Antes de Continuar!",
                                           "Coloque o Papel na Posição Correta Antes de Continuar!"}));
}

TEST_F(SimulatedDeviceTest, ProgrammedResultsAreTakenInTurnAndTheLastRepeats)
{
    // PLUS_Fecha is left unprogrammed, to show the default result.
    simulate({{QStringLiteral("PLUS_Abre"), {7, 0, 3}}});
    ChronosLibrary &chronos = devices->chronos();
    EXPECT_EQ(chronos.PLUS_Abre(1), 7);
    EXPECT_EQ(chronos.PLUS_Abre(1), 0);
    EXPECT_EQ(chronos.PLUS_Abre(1), 3);
    EXPECT_EQ(chronos.PLUS_Abre(1), 3);
    EXPECT_EQ(chronos.PLUS_Fecha(1), 1);
}

TEST_F(SimulatedDeviceTest, PortWritesKeepTheirRawBytes)
{
    const QByteArray bytes("\x1B@\xFF\x00\r\n", 6);
    // Port names ignore case, so "lpt2" and "LPT2" reach the same port, and its bytes accumulate
    // across opens.
    devices->openPort(QStringLiteral("lpt2"))->write(bytes);
    devices->openPort(QStringLiteral("LPT2"))->write("X");
    EXPECT_EQ(portBytes(QStringLiteral("LPT2")), bytes + "X");
    // Each write is logged as its own hex line, with NUL and 0xFF kept.
    EXPECT_EQ(transcript(), (QStringList{"LPT2 << 1B 40 FF 00 0D 0A", "LPT2 << 58"}));
}

TEST_F(SimulatedDeviceTest, ControlCharactersStayOnOneTranscriptLine)
{
    devices->chronos().PLUS_CampoCheque(1, 0, QStringLiteral("a\"b\\c\nd"));
    // Quote and backslash are escaped with a backslash, and the newline becomes \x0A, so the call
    // stays on a single transcript line.
    EXPECT_EQ(transcript(), QStringList{"PLUS_CampoCheque(1, 0, \"a\\\"b\\\\c\\x0Ad\") = 1"});
}

} // namespace
