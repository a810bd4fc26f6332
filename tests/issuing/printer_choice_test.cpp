/*
 * Tests how each check printer kind sets the screen's option controls, first through
 * PrinterChoiceRules on a plain ControlStates map that starts from the designed state, then on the
 * opened TImpCheque screen through IssuingFixture. The rule tests call choosePrinter or one click
 * handler and compare either a one-line summary of the telling controls or single control states.
 * The screen tests click real radio buttons and check widget visibility, the simulator transcript
 * of the port changes sent, and the station values written when the screen closes. Each test
 * builds its own state or opens its own screen, so no case depends on another.
 */
#include "IssuingFixture.h"

#include "ControlStates.h"
#include "PrinterChoiceRules.h"
#include "RadioGroup.h"

#include "devices/Devices.h"
#include "devices/PrinterErrorReporter.h"
#include "devices/SimulatedDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace kivo::test {
namespace {

// The option controls as the screen is designed: matrix printer, "Imprimir (rdprint)" and
// "Em Formulário (print)" ticked, Perto Chek on COM, commitment mode.
ControlStates designState()
{
    ControlStates s;
    // Indexing each control name listed by the rules gives it an entry with default state, so a
    // later value() call reads that entry for every control the rules may touch.
    for (const QString &name : PrinterChoiceRules::controls())
        s[name];
    // These four panels start hidden. Each printer kind must show the ones it needs, as the
    // expected strings below show.
    s.show({"ppFrequencia", "pnlDATA", "pnlLPT", "chVer"}, false);
    s.check({"ckMatricial", "ckNegrito", "ckCanhoto", "chPer", "chVis", "ckFormulario", "optPertoCOM"}, true);
    // The operator choice starts disabled. The PertoChek case expects oper=E, so choosing that
    // kind must enable it.
    s[QStringLiteral("RGPerto_Check")].enabled = false;
    return s;
}

// Shown (S/H) or enabled (E/D) of the controls that tell the kinds apart.
QString summary(const ControlStates &s)
{
    // Reduces each control to one letter, so a whole state reads as "perto=H data=S ...". Shown
    // controls give S and hidden ones H; enabled controls give E and disabled ones D.
    auto shown = [&](const char *name) { return s.value(QLatin1String(name)).visible ? u'S' : u'H'; };
    auto enabled = [&](const char *name) { return s.value(QLatin1String(name)).enabled ? u'E' : u'D'; };
    return QStringList{QStringLiteral("perto=") + shown("ppFrequencia"), QStringLiteral("data=") + shown("pnlDATA"),
                       QStringLiteral("lpt=") + shown("pnlLPT"),        QStringLiteral("layout=") + shown("BitLayout"),
                       QStringLiteral("serial=") + enabled("RgPortaSerial"),
                       QStringLiteral("oper=") + enabled("RGPerto_Check"),
                       QStringLiteral("bold=") + enabled("ckNegrito"), QStringLiteral("banks=") + enabled("SpeedButton1"),
                       QStringLiteral("mais=") + shown("btnOrdemMais")}
        .join(u' ');
}

TEST(PrinterChoiceRules, EachKindSetsTheOptionsItUses)
{
    // Each expected string lists the controls in the same order that summary() builds them, so a
    // mismatch points straight at the key that differs.
    const struct {
        PrinterKind kind;
        const char *expected;
    } cases[] = {
        // The personalised sub-mode (ticked at design) takes the bold option and the LPT panel.
        {PrinterKind::Matricial, "perto=H data=H lpt=H layout=H serial=D oper=D bold=D banks=E mais=H"},
        {PrinterKind::Bematech, "perto=H data=S lpt=H layout=H serial=D oper=D bold=D banks=E mais=H"},
        {PrinterKind::Laser, "perto=H data=H lpt=H layout=S serial=D oper=D bold=D banks=E mais=H"},
        {PrinterKind::PertoChek, "perto=S data=H lpt=H layout=H serial=E oper=E bold=D banks=E mais=H"},
        {PrinterKind::Sotomaq, "perto=H data=H lpt=H layout=H serial=E oper=D bold=D banks=D mais=H"},
        {PrinterKind::Chronos, "perto=H data=H lpt=H layout=H serial=E oper=D bold=D banks=D mais=H"},
        {PrinterKind::Elgin, "perto=H data=H lpt=H layout=H serial=E oper=D bold=D banks=D mais=H"},
        {PrinterKind::Shalter, "perto=H data=H lpt=H layout=H serial=E oper=D bold=D banks=D mais=H"},
        {PrinterKind::Menno, "perto=H data=H lpt=H layout=H serial=E oper=D bold=D banks=D mais=H"},
        {PrinterKind::Slip, "perto=H data=H lpt=S layout=S serial=D oper=D bold=D banks=E mais=H"},
    };
    // Every kind starts from a fresh design state, so no change made for one kind can leak into
    // the next case.
    for (const auto &c : cases) {
        ControlStates s = designState();
        PrinterChoiceRules::choosePrinter(s, c.kind);
        EXPECT_EQ(summary(s), QString::fromLatin1(c.expected)) << printerKindInfo(c.kind).caption;
    }
}

// A PertoChek on LPT shows the LPT panel and disables the serial, keyboard and model groups. It
// still enables the operator choice, reset to item 0. Switching back to COM through its handler
// re-enables the serial controls.
TEST(PrinterChoiceRules, PertoChekFollowsItsPort)
{
    ControlStates s = designState();
    s.check({"optPertoCOM"}, false);
    s.check({"optPertoLPT"}, true);
    PrinterChoiceRules::choosePrinter(s, PrinterKind::PertoChek);
    EXPECT_TRUE(s.value("pnlLPT").visible);
    EXPECT_FALSE(s.value("RgPortaSerial").enabled);
    EXPECT_FALSE(s.value("grpPertoKb").enabled);
    EXPECT_FALSE(s.value("grpPertoModelo").enabled);
    EXPECT_TRUE(s.value("RGPerto_Check").enabled);
    EXPECT_EQ(s.value("RGPerto_Check").item, 0);

    s.check({"optPertoLPT"}, false);
    s.check({"optPertoCOM"}, true);
    PrinterChoiceRules::optPertoCOMClick(s);
    EXPECT_FALSE(s.value("pnlLPT").visible);
    EXPECT_TRUE(s.value("RgPortaSerial").enabled);
    EXPECT_TRUE(s.value("grpPertoKb").enabled);
}

TEST(PrinterChoiceRules, MatrixSubModesExcludeEachOther)
{
    ControlStates s = designState();
    s.check({"chPer", "ckFormulario"}, false);
    // With payment-order mode ticked and no sub-mode, choosing the matrix printer shows
    // btnOrdemMais.
    s.check({"ordemcheck"}, true);
    PrinterChoiceRules::choosePrinter(s, PrinterKind::Matricial);
    EXPECT_TRUE(s.value("btnOrdemMais").visible); // payment-order mode, no sub-mode

    // The report layout sub-mode keeps btnOrdemMais and the LPT panel hidden, and moves the line
    // count from linhasPrint to linhasRBuilder.
    s.check({"cheqLayout"}, true);
    PrinterChoiceRules::cheqLayoutClick(s);
    EXPECT_TRUE(s.value("btnOrdemMais").visible);
    EXPECT_TRUE(s.value("linhasRBuilder").enabled);
    EXPECT_FALSE(s.value("linhasPrint").enabled);
    EXPECT_FALSE(s.value("pnlLPT").visible);

    // Ticking the form sub-mode clears the other two sub-modes, hides btnOrdemMais, shows the LPT
    // panel and disables cheqLayout.
    s.check({"ckFormulario"}, true);
    PrinterChoiceRules::ckFormularioClick(s);
    EXPECT_FALSE(s.isChecked("cheqLayout"));
    EXPECT_FALSE(s.isChecked("chPer"));
    EXPECT_FALSE(s.value("btnOrdemMais").visible);
    EXPECT_TRUE(s.value("pnlLPT").visible);
    EXPECT_FALSE(s.value("cheqLayout").enabled);

    // Without the matrix printer the sub-mode handlers do nothing.
    ControlStates other = designState();
    other.check({"ckMatricial"}, false);
    other.check({"ckBematech"}, true);
    // The summary taken before the handler runs must come out unchanged, because with Bematech
    // chosen the matrix sub-mode handler leaves the controls alone.
    const QString before = summary(other);
    PrinterChoiceRules::chPerClick(other);
    EXPECT_EQ(summary(other), before);
}

class PrinterChoiceScreen : public IssuingFixture {};

// The matrix choice hides the date panel. Choosing Bematech again must bring the panel and its
// list back.
TEST_F(PrinterChoiceScreen, BematechAgainAfterMatrixStillOffersTheDateList)
{
    station(QStringLiteral("ImpPadrao"), QStringLiteral("Matricial"));
    TImpCheque &s = open();
    for (QRadioButton *printer : {s.ckBematech, s.ckMatricial, s.ckBematech})
        click(printer);
    EXPECT_TRUE(s.pnlDATA->isVisible());
    EXPECT_TRUE(s.cboData->isVisible());
    EXPECT_FALSE(s.pnlLPT->isVisible());
}

TEST_F(PrinterChoiceScreen, SlipShowsThePortAndLayoutButtonLaserOnlyTheButton)
{
    TImpCheque &s = open();
    click(s.ckSlip);
    EXPECT_TRUE(s.pnlLPT->isVisible());
    EXPECT_TRUE(s.BitLayout->isVisible());
    click(s.ckLaser);
    EXPECT_FALSE(s.pnlLPT->isVisible());
    EXPECT_TRUE(s.BitLayout->isVisible());
    click(s.CkChronos);
    EXPECT_FALSE(s.BitLayout->isVisible());
    EXPECT_FALSE(s.SpeedButton1->isEnabled());
}

// Stands in for the error reporter that Devices takes. It only collects the codes it is given.
class RecordingPrinterErrors final : public PrinterErrorReporter {
public:
    void showPrinterError(int code) override { codes << code; }
    QList<int> codes;
};

TEST_F(PrinterChoiceScreen, SerialPortItemsSendTheCheckPrinterPortCode)
{
    DeviceSettings settings;
    // Every maker library is mapped to the simulated device, so the port calls land in the
    // simulator transcript instead of real hardware.
    for (const auto &info : makerLibraries())
        settings.libraryFiles.insert(info.library, QString::fromLatin1(DeviceSettings::Simulated));
    settings.spoolFolder = installation.programFolder() + QStringLiteral("/spool");
    RecordingPrinterErrors printerErrors;
    Devices devices(settings, printerErrors);
    context.devices = &devices;
    station(QStringLiteral("ImpPadrao"), QStringLiteral("Menno"));
    TImpCheque &s = open();
    click(s.ckMenno);
    ASSERT_TRUE(s.RgPortaSerial->isEnabled());
    // Clicks all six serial items in order. The expected codes show that items 3 to 5 all send
    // code 5.
    for (int item : {0, 1, 2, 3, 4, 5})
        click(s.RgPortaSerial->button(item));
    QFile transcript(devices.simulator().transcriptPath());
    ASSERT_TRUE(transcript.open(QIODevice::ReadOnly));
    const QStringList calls =
        QString::fromUtf8(transcript.readAll()).split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("NSCheq_ChangePort"));
    QStringList codes;
    // Takes the text between the first "(" and the next ")" and drops the quotes. For example,
    // NSCheq_ChangePort("2") gives 2.
    for (const QString &call : calls)
        codes << call.section(u'(', 1).section(u')', 0, 0).remove(u'"');
    EXPECT_EQ(codes, (QStringList{"0", "1", "2", "5", "5", "5"}));
}

// Without the station's ini file, no printer kind is chosen and every option takes the default
// listed below.
TEST_F(PrinterChoiceScreen, AStationWithoutTheFileStartsWithNothingChosen)
{
    QFile::remove(installation.paramChequeIni());
    TImpCheque &s = open();
    EXPECT_EQ(s.printerKind(), std::nullopt);
    for (QCheckBox *box : {s.ckNegrito, s.ckCanhoto, s.chPer, s.chVis, s.ckFormulario})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(s.RgPortaSerial->itemIndex(), 0);
    EXPECT_EQ(s.cboLPT->currentText(), "LPT1");
    EXPECT_FALSE(s.opt128->isChecked() || s.opt64->isChecked() || s.opt24->isChecked());
    EXPECT_TRUE(s.opt501->isChecked());
    EXPECT_TRUE(s.optPertoCOM->isChecked());
    EXPECT_EQ(s.cboData->currentText(), "DD/MM/YYYY");
    EXPECT_TRUE(s.empcheck->isChecked());
}

TEST_F(PrinterChoiceScreen, ClosingKeepsTheChoiceAndTheMatrixOptionsOnlyForTheMatrix)
{
    // Negrito is seeded as -1 to show that closing on a non-matrix printer leaves it untouched.
    station(QStringLiteral("Negrito"), QStringLiteral("-1"));
    TImpCheque &s = open();
    click(s.ckBematech);
    s.cboData->setCurrentIndex(1);
    click(s.ordemcheck);
    s.close();
    EXPECT_EQ(stationValue("ImpPadrao"), "Bematech");
    EXPECT_EQ(stationValue("BematechDATA"), "1");
    EXPECT_EQ(stationValue("Emp_OP"), "1");
    EXPECT_EQ(stationValue("Negrito"), "-1"); // left as it was
    // With Bematech chosen, no matrix line count is written, so LinhasMat stays empty.
    EXPECT_EQ(stationValue("LinhasMat"), "");

    TImpCheque &again = open();
    EXPECT_TRUE(again.ckBematech->isChecked());
    EXPECT_TRUE(again.ordemcheck->isChecked());
    // Closing on the matrix printer writes its own options: the line count of 3 and the Canhoto
    // and LayoutRB flags.
    click(again.ckMatricial);
    again.linhasPrint->setValue(3);
    again.close();
    EXPECT_EQ(stationValue("ImpPadrao"), "Matricial");
    EXPECT_EQ(stationValue("Negrito"), "-1");
    EXPECT_EQ(stationValue("Canhoto"), "0");
    EXPECT_EQ(stationValue("LinhasMat"), "3");
    EXPECT_EQ(stationValue("LayoutRB"), "0");
}

} // namespace
} // namespace kivo::test
