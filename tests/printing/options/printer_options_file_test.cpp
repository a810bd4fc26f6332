/*
 * Tests PrinterOptionsFile, which restores PrinterOptions from and saves them to the [Cheque]
 * section of an INI file, and PrinterOptions::printsAdjustedReport. The fixture keeps the file in
 * a temporary folder, writes raw bytes into it, and reads it back either as bytes or key by key
 * through IniFile. Tests can thus check both what restore() makes of given keys and what save()
 * leaves in the file, including keys and sections it must not touch.
 */
#include "Windows1252.h"
#include "options/PrinterOptionsFile.h"
#include "settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kivo;

namespace {

class PrinterOptionsFileTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("ParamCheque.ini")); }
    // Bytes are written as given, so a test controls line endings and encoding.
    void write(const QByteArray &content)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray content() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each call opens the file again, so it sees what the last save left.
    QString key(const char *name) const { return IniFile(path()).readString(QStringLiteral("Cheque"), QLatin1String(name)); }

    QTemporaryDir folder;
};

// Restoring without a file gives these defaults and does not create the file.
TEST_F(PrinterOptionsFileTest, AStationWithoutTheFileGetsTheFileDefaults)
{
    const PrinterOptions o = PrinterOptionsFile(path()).restore();
    EXPECT_FALSE(o.printerKind.has_value());
    EXPECT_FALSE(o.ckNegrito);
    EXPECT_FALSE(o.ckCanhoto);
    EXPECT_FALSE(o.chPer);
    EXPECT_FALSE(o.chVis);
    EXPECT_FALSE(o.ckFormulario);
    EXPECT_FALSE(o.cheqLayout);
    EXPECT_EQ(o.RgPortaSerial, 0);
    EXPECT_EQ(o.cboLPT, QStringLiteral("LPT1"));
    EXPECT_FALSE(o.opt128 || o.opt64 || o.opt24);
    EXPECT_TRUE(o.opt501);
    EXPECT_FALSE(o.opt502);
    EXPECT_TRUE(o.optPertoCOM);
    EXPECT_FALSE(o.optPertoLPT);
    EXPECT_EQ(o.cboData, 0);
    EXPECT_EQ(o.documentMode, SourceKind::Commitment);
    EXPECT_EQ(o.formsLF, 4);
    EXPECT_FALSE(QFile::exists(path()));
}

// COMn restores as port index n-1 (COM3 gives 2), Kb=64 sets opt64 alone, and both -1 and True
// read as true. Emp_OP=3 gives BankTransfer and BematechDATA=1 gives cboData 1.
TEST_F(PrinterOptionsFileTest, RestoresEveryKey)
{
    write("[Cheque]\r\nImpPadrao=PertoCheck\r\nPortaSerial=COM3\r\nParalela=LPT2\r\nKb=64\r\nPertoModelo=502\r\n"
          "Negrito=-1\r\nCanhoto=True\r\nEmp_OP=3\r\nFormsLF=24\r\nLayoutRB=1\r\nFormulario=0\r\n"
          "Personalizado=sim\r\nVisualizar=-1\r\nPertoPorta=LPT\r\nBematechDATA=1\r\nLinhasMat=7\r\n");
    const PrinterOptions o = PrinterOptionsFile(path()).restore();
    EXPECT_EQ(o.printerKind, PrinterKind::PertoChek);
    EXPECT_EQ(o.RgPortaSerial, 2);
    EXPECT_EQ(o.cboLPT, QStringLiteral("LPT2"));
    EXPECT_TRUE(o.opt64);
    EXPECT_FALSE(o.opt128 || o.opt24);
    EXPECT_TRUE(o.opt502);
    EXPECT_FALSE(o.opt501);
    EXPECT_TRUE(o.ckNegrito);
    EXPECT_TRUE(o.ckCanhoto);
    EXPECT_EQ(o.documentMode, SourceKind::BankTransfer);
    EXPECT_EQ(o.formsLF, 24);
    EXPECT_TRUE(o.cheqLayout);
    EXPECT_FALSE(o.ckFormulario);
    EXPECT_FALSE(o.chPer); // not a number and not True
    EXPECT_TRUE(o.chVis);
    EXPECT_TRUE(o.optPertoLPT);
    EXPECT_FALSE(o.optPertoCOM);
    EXPECT_EQ(o.cboData, 1);
    EXPECT_EQ(o.linhasPrint, 0); // never read back
}

// Values with no match keep what the start options held: "matricial" differs from "Matricial" in
// case, COM9, Kb=32, PertoModelo=503 and Emp_OP=7 match nothing, while any PertoPorta other than
// COM selects LPT.
TEST_F(PrinterOptionsFileTest, ValuesThatMatchNothingLeaveTheControls)
{
    write("[Cheque]\r\nImpPadrao=matricial\r\nPortaSerial=COM9\r\nKb=32\r\nPertoModelo=503\r\nEmp_OP=7\r\n"
          "BematechDATA=abc\r\nPertoPorta=USB\r\n");
    PrinterOptions start;
    start.RgPortaSerial = 4;
    start.documentMode = SourceKind::RevenueRefund;
    const PrinterOptions o = PrinterOptionsFile(path()).restore(start);
    EXPECT_FALSE(o.printerKind.has_value()); // compared with its case
    EXPECT_EQ(o.RgPortaSerial, 4);
    EXPECT_FALSE(o.opt128 || o.opt64 || o.opt24);
    EXPECT_TRUE(o.opt501);
    EXPECT_EQ(o.documentMode, SourceKind::RevenueRefund);
    EXPECT_EQ(o.cboData, 0);
    EXPECT_TRUE(o.optPertoLPT); // anything but COM means LPT
}

TEST_F(PrinterOptionsFileTest, SavingTheMatrixWritesItsOptionsAndLineCounts)
{
    PrinterOptions o;
    o.printerKind = PrinterKind::Matricial;
    o.ckNegrito = false;
    o.linhasPrint = 3;
    o.linhasRBuilder = 2;
    o.opt24 = true;
    o.RgPortaSerial = 5;
    o.cboLPT = QStringLiteral("LPT3");
    o.documentMode = SourceKind::PaymentOrder;
    o.cboData = -1;
    PrinterOptionsFile(path()).save(o);
    const std::pair<const char *, const char *> expected[] = {
        {"ImpPadrao", "Matricial"}, {"Negrito", "0"}, {"Canhoto", "-1"}, {"Personalizado", "-1"},
        {"Visualizar", "-1"}, {"Formulario", "-1"}, {"LinhasMat", "3"}, {"LayoutRB", "0"}, {"LinhasAntes", "2"},
        {"Kb", "24"}, {"PertoModelo", "501"}, {"PortaSerial", "COM6"}, {"Paralela", "LPT3"}, {"Emp_OP", "1"},
        {"PertoPorta", "COM"}, {"BematechDATA", "-1"}};
    for (const auto &[name, value] : expected)
        EXPECT_EQ(key(name), QLatin1String(value)) << name;
    EXPECT_TRUE(content().contains("ImpPadrao=Matricial\r\n"));
}

// Saving for another printer writes ImpPadrao but leaves Negrito and LinhasMat as they were. A
// reset document mode reads back empty, and a blank parallel port or a port index of -1 writes no
// key. The comment, the other section and the unknown key Porta survive, the file's start staying
// in Windows-1252.
TEST_F(PrinterOptionsFileTest, OtherPrintersLeaveTheMatrixKeysAndOtherSectionsAlone)
{
    write(toWindows1252(QStringLiteral("; estação do tesoureiro\r\n[KIVO]\r\nAno=2024\r\n[Cheque]\r\nNegrito=-1\r\n"
                                       "LinhasMat=9\r\nPorta=COM2\r\nFormsLF=24\r\n")));
    PrinterOptions o;
    o.printerKind = PrinterKind::Sotomaq;
    o.ckNegrito = false;
    o.documentMode.reset();
    o.cboLPT = QStringLiteral("  ");
    o.RgPortaSerial = -1;
    PrinterOptionsFile(path()).save(o);
    EXPECT_EQ(key("ImpPadrao"), QStringLiteral("Sotomaq"));
    EXPECT_EQ(key("Negrito"), QStringLiteral("-1"));
    EXPECT_EQ(key("LinhasMat"), QStringLiteral("9"));
    EXPECT_EQ(key("Emp_OP"), QString());
    EXPECT_FALSE(IniFile(path()).valueExists(QStringLiteral("Cheque"), QStringLiteral("Paralela")));
    EXPECT_FALSE(IniFile(path()).valueExists(QStringLiteral("Cheque"), QStringLiteral("PortaSerial")));
    EXPECT_TRUE(content().startsWith(toWindows1252(QStringLiteral("; estação do tesoureiro\r\n[KIVO]\r\nAno=2024\r\n"))));
    EXPECT_EQ(IniFile(path()).readString(QStringLiteral("Cheque"), QStringLiteral("Porta")), QStringLiteral("COM2"));
}

// With no kind chosen ImpPadrao is not written, so the value saved by the loop's last kind stays.
TEST_F(PrinterOptionsFileTest, EveryPrinterRoundTrips)
{
    for (const auto &info : printerKinds()) {
        PrinterOptions o;
        o.printerKind = info.kind;
        PrinterOptionsFile(path()).save(o);
        EXPECT_EQ(key("ImpPadrao"), QLatin1String(info.stationValue));
        EXPECT_EQ(PrinterOptionsFile(path()).restore().printerKind, info.kind) << info.stationValue;
    }
    PrinterOptions none;
    PrinterOptionsFile(path()).save(none);
    EXPECT_EQ(key("ImpPadrao"), QStringLiteral("Menno")); // nothing written when none is chosen
}

} // namespace

// Only Matricial and Slip with cheqLayout set print through the adjusted report; no printer kind
// gives false even with cheqLayout set.
TEST(PrinterOptions, OnlyTheMatrixAndSlipPrintersWithTheAdjustedLayoutPrintThroughTheReport)
{
    for (const PrinterKindInfo &info : printerKinds()) {
        for (const bool adjusted : {false, true}) {
            PrinterOptions options;
            options.printerKind = info.kind;
            options.cheqLayout = adjusted;
            const bool expected =
                adjusted && (info.kind == PrinterKind::Matricial || info.kind == PrinterKind::Slip);
            EXPECT_EQ(options.printsAdjustedReport(), expected) << info.radioButton << " " << adjusted;
        }
    }
    PrinterOptions none;
    none.printerKind.reset();
    none.cheqLayout = true;
    EXPECT_FALSE(none.printsAdjustedReport());
}
