// The main window's start rules: its command line and the station file's port keys.
#include "QStringPrinter.h"
#include "StartArguments.h"
#include "StationPortStart.h"

#include <gtest/gtest.h>

using namespace kivo;

// The table pins the start rules: only a first argument of exactly "ok" marks a start by the
// suite, while "OK" does not. A second argument of " baixa ", "TRANSF" or "Receita" opens the
// issuing screen, but "design" and an empty one do not. Only the " baixa " case, which is followed
// by "501", marks a payment order.
TEST(StartArguments, OnlyTheSuiteStartsTheProgramAndADocumentModeOpensTheIssuingScreen)
{
    // Each row is one argument list and the three flags StartArguments::read must derive from it;
    // the empty list is expected to set none of them.
    const struct {
        QStringList arguments;
        bool bySuite, opensIssuing, paymentOrder;
    } cases[] = {
        {{}, false, false, false},
        {{"ok"}, true, false, false},
        {{"OK"}, false, false, false}, // the suite writes it in lower case
        {{"ok", " baixa ", "501"}, true, true, true},
        {{"ok", "TRANSF", "7"}, true, true, false},
        {{"ok", "Receita"}, true, true, false},
        {{"ok", "design"}, true, false, false},
        {{"ok", ""}, true, false, false},
    };
    for (const auto &c : cases) {
        const StartArguments start = StartArguments::read(c.arguments);
        // The arguments are joined with '|' so that a failing expectation names its row, for
        // example "ok| baixa |501".
        const std::string shown = c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(start.startedBySuite, c.bySuite) << shown;
        EXPECT_EQ(start.opensIssuingScreen, c.opensIssuing) << shown;
        EXPECT_EQ(start.forPaymentOrder, c.paymentOrder) << shown;
    }
}

// Every row with the first printer value expects its port to be opened, even for port "Nenhuma".
// Only the COM ports are ticked and have their library checked. LPT1 and "Nenhuma" leave the
// ticked port empty. A blank or all-space printer value hides the printer.
TEST(StationPortStart, TheBematechPrinterOpensItsPortAndASerialPortIsTickedAndChecked)
{
    const struct {
        const char *port, *printer, *ticked;
        bool showsPrinter, opensPort, checksLibrary;
    } cases[] = {
        {"COM1", "Bematech", "COM1", true, true, true},
        {"Nenhuma", "Bematech", "", true, true, false}, // the open closes the port and ticks "Nenhuma"
        {"COM2", "Menno", "COM2", true, false, true},
        {"LPT1", "Laser", "", true, false, false},
        {"COM3", "  ", "COM3", false, false, true},
        {"", "", "", false, false, false}, // keys written empty by a first start
    };
    for (const auto &c : cases) {
        // The table holds C strings, so both keys are wrapped as QLatin1String before
        // StationPortStart::from reads them; each expectation prints the port and printer of its
        // row.
        const StationPortStart start = StationPortStart::from(QLatin1String(c.port), QLatin1String(c.printer));
        EXPECT_EQ(start.tickedPort, QLatin1String(c.ticked)) << c.port << " " << c.printer;
        EXPECT_EQ(start.showsPrinter, c.showsPrinter) << c.port << " " << c.printer;
        EXPECT_EQ(start.opensBematechPort, c.opensPort) << c.port << " " << c.printer;
        EXPECT_EQ(start.checksBematechLibrary, c.checksLibrary) << c.port << " " << c.printer;
    }
}
