/*
 * Tests BoundLibraries by loading the shared library named by KIVO_FAKE_MAKER_LIBRARY as a chosen
 * MakerLibrary and calling through the binding. Text goes in as Windows-1252, operations the
 * library does not export answer their failure value, and an absent library file fails every
 * operation. lastTextSeenByTheLibrary reads back the buffer the library last filled.
 */
#include "devices/BoundLibraries.h"

#include <QLibrary>

#include <gtest/gtest.h>

using namespace kivo;

namespace {

QByteArray lastTextSeenByTheLibrary()
{
    // Opening the same path again reaches the module already loaded, so this reads the buffer the
    // binding's calls wrote to.
    QLibrary library(QStringLiteral(KIVO_FAKE_MAKER_LIBRARY));
    const auto lastText = reinterpret_cast<const char *(*)()>(library.resolve("fake_last_text"));
    // An unresolved symbol gives a marker text, so the comparison fails visibly instead of
    // crashing.
    return lastText ? QByteArray(lastText()) : QByteArray("(not resolved)");
}

BoundLibraries withFakeLibrary(MakerLibrary library)
{
    return BoundLibraries({{library, QStringLiteral(KIVO_FAKE_MAKER_LIBRARY)}});
}

TEST(LibraryBinding, CallsTheExportedOperationWithWindows1252Text)
{
    BoundLibraries libraries = withFakeLibrary(MakerLibrary::CHRON32);
    // The library returns port*100+field: 3*100+1 = 301, which shows the arguments arrive in
    // order.
    EXPECT_EQ(libraries.PLUS_CampoCheque(3, 1, QStringLiteral("SÃO JOSÉ")), 301);
    // In Windows-1252 Ã is 0xC3 and É is 0xC9.
    EXPECT_EQ(lastTextSeenByTheLibrary(), QByteArray("S\xC3O JOS\xC9"));
}

TEST(LibraryBinding, AnOperationTheLibraryLacksReturnsItsFailureResult)
{
    BoundLibraries libraries = withFakeLibrary(MakerLibrary::CHRON32);
    EXPECT_EQ(libraries.PLUS_Ejeta(1), 0);
    // Each missing export has its own failure value: 0 for PLUS_Ejeta, and a named constant for
    // PLUS_UltimoErro.
    EXPECT_EQ(libraries.PLUS_UltimoErro(1), BoundLibraries::ChronosUnavailable);
}

TEST(LibraryBinding, PertoChekAreasGoBothWays)
{
    BoundLibraries libraries = withFakeLibrary(MakerLibrary::pertochekser);
    // The library returns 0x100. Only the low byte is compared, and it is 0.
    EXPECT_EQ(libraries.IniComm(QStringLiteral("COM2:9600,N,8,1")) & 0xFF, 0);
    EXPECT_EQ(lastTextSeenByTheLibrary(), QByteArray("COM2:9600,N,8,1"));
    QByteArray answer;
    // RecComm echoes the timeout, 50, and the answer area comes back filled.
    EXPECT_EQ(libraries.RecComm(50, answer), 50);
    EXPECT_EQ(answer, QByteArray("PERTO V1.0"));
}

TEST(LibraryBinding, AMissingLibraryFailsEveryOperation)
{
    BoundLibraries libraries({}); // the makers' Windows file names: not present here
    QByteArray answer = "old";
    qint32 status = 0;
    EXPECT_EQ(libraries.Bematech_DP_ImprimeCheque("001", "1,00", "A", "B", "01012025", ""), 0);
    EXPECT_EQ(libraries.PLUS_AbreEx(1, 9600, 0, 8, 1), 0);
    EXPECT_EQ(libraries.Imprecheq_Abre(1), 0);
    EXPECT_EQ(libraries.ecfChequeDPrint300(1, "1,00", "A", "B", "01012025", "", "REAL", "REAIS"),
              BoundLibraries::ShalterUnavailable);
    EXPECT_EQ(libraries.IniComm(QStringLiteral("COM1:4800,N,8,1")), 0);
    EXPECT_EQ(libraries.RecComm(500, answer), 0);
    // A failed receive clears the answer area instead of leaving "old".
    EXPECT_EQ(answer, QByteArray());
    EXPECT_EQ(libraries.habilita_paralela(QStringLiteral("LPT1")), 0);
    EXPECT_EQ(libraries.transmite(QStringLiteral("V"), status), 0);
}

} // namespace
