// A Perto Chek cheque over a real serial line: the program drives the printer itself through
// Qt SerialPort, on a pseudo-terminal whose other end answers as the printer does.
#include "PertoChekOnALine.h"
#include "PrintFixture.h"

namespace kivo::test {
namespace {

const QList<QByteArray> chequeCommands{"% JOSE DA CONCEICAO", "!200324", "#SAO TESTE", "$4000000100000001"};

QString noAnswerTo(const char *command)
{
    return QStringLiteral("A impressora PertoChek não respondeu ao comando \"%1\" em 500 ms: o cheque não foi "
                          "impresso. Verifique se ela está ligada, com cheque, e na velocidade escolhida.")
        .arg(QLatin1String(command));
}

// Order 52's cheque on a station whose COM1 is the printer's line, at 4800 bauds (128 Kb).
class SerialCheque : public PrintFixture {
protected:
    void printOn(PertoChekOnALine &printer)
    {
        ASSERT_FALSE(printer.linePath().isEmpty());
        DeviceSettings settings =
            DeviceSettings::simulatedStation(QDir(work.path()).filePath(QStringLiteral("spool")));
        settings.libraryFiles[MakerLibrary::pertochekser] = QStringLiteral("porta");
        settings.ports[QStringLiteral("COM1")] = printer.linePath();
        devices = std::make_unique<Devices>(settings, printerErrors);
        context.devices = devices.get();
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter("RBPerto_Chek");
        s.optPertoCOM->setChecked(true);
        s.opt128->setChecked(true);
        pressPrint(s);
    }
};

TEST_F(SerialCheque, AChequeTheLineCarriesIsPrintedAndRecordedOnce)
{
    PertoChekOnALine printer;
    printOn(printer);
    EXPECT_EQ(printer.commands(), chequeCommands);
    EXPECT_EQ(printer.speedSeen(), 4800);
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1].toString(), "PERTO CHECK");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The printer answers the payee and then falls silent: the program waits the time-out, tells
// the clerk, and never sends the value that would print the leaf.
TEST_F(SerialCheque, APrinterThatStopsAnsweringMidChequePrintsNothingAndNothingIsRecorded)
{
    PertoChekOnALine printer(4800, 1);
    printOn(printer);
    EXPECT_EQ(printer.commands(), chequeCommands.first(2));
    EXPECT_EQ(prompt.texts(), QStringList{noAnswerTo("DATA")});
    EXPECT_TRUE(recorded().empty());
}

// A printer set to 9600 bauds while the station uses 4800: on a real line each byte arrives
// garbled; on a pseudo-terminal the bytes arrive whole, so the printer here reads the speed the
// program set on the line and, like the real one, understands and answers nothing.
TEST_F(SerialCheque, APrinterAtAnotherSpeedAnswersNothingAndNothingIsRecorded)
{
    PertoChekOnALine printer(9600);
    printOn(printer);
    EXPECT_EQ(printer.speedSeen(), 4800);
    EXPECT_TRUE(printer.commands().isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{noAnswerTo("FAVORECIDO")});
    EXPECT_TRUE(recorded().empty());
}

} // namespace
} // namespace kivo::test
