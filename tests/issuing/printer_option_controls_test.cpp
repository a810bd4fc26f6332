// Which control holds each printer option, without the screen.
#include "PrinterOptionControls.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

// The snapshot of the screen's controls as it stands when nothing is checked or chosen.
ControlStates blankControls()
{
    // Each name that controls() lists is subscripted with nothing assigned, so the snapshot gets
    // an entry per control in its default state and write and read meet every control they handle.
    ControlStates states;
    for (const QString &name : PrinterOptionControls::controls())
        states[name];
    return states;
}

} // namespace

// Each case moves one option away from a fresh PrinterOptions, writes it onto blank controls and
// checks the control named in the case. Reading the controls back must then reproduce every
// option, so a write that disturbs another control fails too. For example, linhasPrint = 7 must
// land as value 7 on the control named linhasPrint and come back as 7.
TEST(PrinterOptionControls, EachOptionGoesToItsOwnControlAndComesBack)
{
    // Check boxes and radio buttons are judged by checked, choice lists by item, number fields by
    // value and the port field by text; name only labels a failure.
    const struct {
        const char *name;
        std::function<void(PrinterOptions &)> change;
        const char *control;
        std::function<bool(const ControlState &)> holds;
    } cases[] = {
        {"printer", [](PrinterOptions &o) { o.printerKind = PrinterKind::PertoChek; }, "RBPerto_Chek",
         [](const ControlState &s) { return s.checked; }},
        {"bold off", [](PrinterOptions &o) { o.ckNegrito = false; }, "ckNegrito",
         [](const ControlState &s) { return !s.checked; }},
        {"stub off", [](PrinterOptions &o) { o.ckCanhoto = false; }, "ckCanhoto",
         [](const ControlState &s) { return !s.checked; }},
        {"adjusted layout", [](PrinterOptions &o) { o.cheqLayout = true; }, "cheqLayout",
         [](const ControlState &s) { return s.checked; }},
        {"speed", [](PrinterOptions &o) { o.opt24 = true; }, "opt24", [](const ControlState &s) { return s.checked; }},
        {"Perto Chek mode", [](PrinterOptions &o) { o.RGPerto_Check = 2; }, "RGPerto_Check",
         [](const ControlState &s) { return s.item == 2; }},
        {"serial port", [](PrinterOptions &o) { o.RgPortaSerial = 5; }, "RgPortaSerial",
         [](const ControlState &s) { return s.item == 5; }},
        {"date format", [](PrinterOptions &o) { o.cboData = 1; }, "cboData",
         [](const ControlState &s) { return s.item == 1; }},
        {"form feed lines", [](PrinterOptions &o) { o.linhasPrint = 7; }, "linhasPrint",
         [](const ControlState &s) { return s.value == 7; }},
        {"report feed lines", [](PrinterOptions &o) { o.linhasRBuilder = 12; }, "linhasRBuilder",
         [](const ControlState &s) { return s.value == 12; }},
        {"parallel port", [](PrinterOptions &o) { o.cboLPT = QStringLiteral("/dev/usb/lp0"); }, "cboLPT",
         [](const ControlState &s) { return s.text == QLatin1String("/dev/usb/lp0"); }},
    };
    for (const auto &c : cases) {
        PrinterOptions options;
        c.change(options);
        // A new blank snapshot per case keeps the controls written by one case from showing up in
        // the next.
        ControlStates states = blankControls();
        PrinterOptionControls::write(options, states);
        EXPECT_TRUE(c.holds(states.value(QLatin1String(c.control)))) << c.name;

        PrinterOptions back = PrinterOptionControls::read(states);
        back.documentMode = options.documentMode; // chosen by the screen, not written here
        EXPECT_EQ(back.printerKind, options.printerKind) << c.name;
        EXPECT_EQ(back.ckNegrito, options.ckNegrito) << c.name;
        EXPECT_EQ(back.ckCanhoto, options.ckCanhoto) << c.name;
        EXPECT_EQ(back.cheqLayout, options.cheqLayout) << c.name;
        EXPECT_EQ(back.opt24, options.opt24) << c.name;
        EXPECT_EQ(back.RGPerto_Check, options.RGPerto_Check) << c.name;
        EXPECT_EQ(back.RgPortaSerial, options.RgPortaSerial) << c.name;
        EXPECT_EQ(back.cboData, options.cboData) << c.name;
        EXPECT_EQ(back.linhasPrint, options.linhasPrint) << c.name;
        EXPECT_EQ(back.linhasRBuilder, options.linhasRBuilder) << c.name;
        EXPECT_EQ(back.cboLPT, options.cboLPT) << c.name;
    }
}

// The same snapshot is written twice, so the second write must clear the printer box the first one
// checked: going from Laser to Slip reads back as Slip with ckLaser unchecked.
TEST(PrinterOptionControls, OnePrinterIsCheckedAndNoneWhenNoneWasChosen)
{
    ControlStates states = blankControls();
    PrinterOptions options;
    options.printerKind = PrinterKind::Laser;
    PrinterOptionControls::write(options, states);
    options.printerKind = PrinterKind::Slip;
    PrinterOptionControls::write(options, states);
    EXPECT_EQ(PrinterOptionControls::read(states).printerKind, PrinterKind::Slip);
    EXPECT_FALSE(states.isChecked(QStringLiteral("ckLaser")));

    // With printerKind emptied, write must leave no printer box checked, so read finds none and
    // returns nullopt.
    options.printerKind.reset();
    PrinterOptionControls::write(options, states);
    EXPECT_EQ(PrinterOptionControls::read(states).printerKind, std::nullopt);
}

// documentMode is derived from whichever mode button is checked, with every other control left
// blank.
TEST(PrinterOptionControls, TheModeIsReadFromItsButtons)
{
    const struct {
        const char *button;
        std::optional<SourceKind> mode;
    } cases[] = {{"empcheck", SourceKind::Commitment},
                 {"ordemcheck", SourceKind::PaymentOrder},
                 {"transCheque", SourceKind::BankTransfer},
                 {"recCheque", SourceKind::RevenueRefund},
                 {"", std::nullopt}};
    for (const auto &c : cases) {
        ControlStates states = blankControls();
        // The empty name of the last case skips this step, so no button is checked and the mode
        // must read as nullopt.
        if (*c.button)
            states[QLatin1String(c.button)].checked = true;
        EXPECT_EQ(PrinterOptionControls::read(states).documentMode, c.mode) << c.button;
    }
}
