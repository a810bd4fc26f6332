// What every cheque routine's results mean, as one table: whatever stopped a routine before it
// asked the printer to print (a port, the bank's programming, a field refused) is NotSent and
// the printer is never asked; only a failure of the print call itself is a DeviceFailure. The
// close-screen and end-program consequences of the Perto Chek ride along.
#include "DeviceFixture.h"

#include "devices/ChequeFacePrinter.h"
#include "devices/PertoChekPrinter.h"

#include "../protocols/SampleCheque.h"

using namespace kivo;

namespace {

using test::deviceFailure;
using test::notSent;
using test::printed;

// One value per cheque routine under test; print and printCallMade each map a kind to its routine
// and to the evidence that the printer was asked to print.
enum class Kind { Shalter, Bematech, Elgin, Sotomaq, Chronos, PertoSerial, PertoParallel, TextMode, Menno };

// One table row. Before the routine runs, results are programmed into the simulated device; the
// routine must then return outcome, and printCallMade says whether the printing call shows in the
// transcript. An empty results map leaves every call at the simulated default of 1, so the routine
// prints.
struct OutcomeCase {
    const char *name;
    Kind kind;
    // Each list is handed out one value per call, with the last value repeating. For example, {1,
    // 1, 1, 0} lets three calls succeed and refuses the fourth and every later one.
    QHash<QString, QList<int>> results; // programmed on the simulated device
    PrintOutcome outcome;
    // For the two kinds that write to a port, this means any bytes reached that port.
    bool printCallMade; // the call that prints, in the transcript
};

// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const OutcomeCase &c, std::ostream *out) { *out << c.name; }

// These two outcomes are used only by the PertoChekPrinter rows, where a refusal or failure also
// closes the screen. The outcomes for the other routines come from the test helpers.
const PrintOutcome notSentClose = PrintOutcome::notSent(Aftermath::CloseScreen);
// The print call was made and reported failure. It differs from notSent in that the printer was
// asked.
const PrintOutcome failureClose = PrintOutcome::ofPrintCall(false, Aftermath::CloseScreen);

// What decides the outcome is whether the refusal came before the print call or from the print
// call itself. A refusal before it (a port, a bank or a field) gives notSent with no print call.
// Some codes returned by the print call still mean the cheque was not printed: 4 (off line), -2
// and -3. Others are DeviceFailure: 119 (cheque not positioned) and 0. Chronos also answers
// PLUS_UltimoErro after a failed open. A serial port that will not open ends the program. For the
// PertoChekPrinter rows, the fourth send is the value, and its failure is a DeviceFailure.
const OutcomeCase outcomeCases[] = {
    {"ShalterPrinted", Kind::Shalter, {}, printed, true},
    {"ShalterPrintCallFailed", Kind::Shalter, {{"ecfChequeDPrint300", {119}}}, deviceFailure, true},
    {"ShalterOffLine", Kind::Shalter, {{"ecfChequeDPrint300", {4}}}, notSent, true},
    {"BematechPrinted", Kind::Bematech, {}, printed, true},
    {"BematechCommunicationError", Kind::Bematech, {{"Bematech_DP_ImprimeCheque", {0}}}, deviceFailure, true},
    {"BematechParameterRefused", Kind::Bematech, {{"Bematech_DP_ImprimeCheque", {-2}}}, notSent, true},
    {"BematechBankUnknown", Kind::Bematech, {{"Bematech_DP_ImprimeCheque", {-3}}}, notSent, true},
    {"ElginPrinted", Kind::Elgin, {}, printed, true},
    {"ElginPortNotOpened", Kind::Elgin, {{"Imprecheq_Abre", {0}}}, notSent, false},
    {"ElginFieldRefused", Kind::Elgin, {{"Imprecheq_CampoCheque", {1, 1, 1, 0}}}, notSent, false},
    {"ElginPrintCallFailed", Kind::Elgin, {{"Imprecheq_ImprimeCheque", {0}}}, deviceFailure, true},
    {"SotomaqPrinted", Kind::Sotomaq, {}, printed, true},
    {"SotomaqPortNotOpened", Kind::Sotomaq, {{"PLUS_AbreEx", {0}}}, notSent, false},
    {"SotomaqBankNotProgrammed", Kind::Sotomaq, {{"PLUS_ProgramaBancos", {0}}}, notSent, false},
    {"SotomaqFieldRefused", Kind::Sotomaq, {{"PLUS_CampoCheque", {1, 1, 1, 0}}}, notSent, false},
    {"SotomaqPrintCallFailed", Kind::Sotomaq, {{"PLUS_ImprimeCheque", {0}}}, deviceFailure, true},
    {"ChronosPrinted", Kind::Chronos, {}, printed, true},
    {"ChronosPortNotOpened", Kind::Chronos, {{"PLUS_AbreEx", {0}}, {"PLUS_UltimoErro", {1}}}, notSent, false},
    {"ChronosFieldRefused", Kind::Chronos, {{"PLUS_CampoCheque", {1, 0}}}, notSent, false},
    {"ChronosPrintCallFailed", Kind::Chronos, {{"PLUS_ImprimeCheque", {0}}}, deviceFailure, true},
    {"PertoSerialPrinted", Kind::PertoSerial, {}, printed, true},
    {"PertoSerialPortNotOpened", Kind::PertoSerial, {{"IniComm", {0}}}, PrintOutcome::notSent(Aftermath::EndProgram),
     false},
    {"PertoSerialFieldRefused", Kind::PertoSerial, {{"EnvComm", {1, 0}}}, notSentClose, false},
    {"PertoSerialValueFailed", Kind::PertoSerial, {{"EnvComm", {1, 1, 1, 0}}}, failureClose, true},
    {"PertoParallelPrinted", Kind::PertoParallel, {}, printed, true},
    {"PertoParallelPortNotEnabled", Kind::PertoParallel, {{"habilita_paralela", {0}}}, notSent, false},
    {"PertoParallelFieldRefused", Kind::PertoParallel, {{"transmite", {0}}}, notSentClose, false},
    {"PertoParallelValueFailed", Kind::PertoParallel, {{"transmite", {1, 1, 1, 0}}}, failureClose, true},
    {"TextModePrinted", Kind::TextMode, {}, printed, true},
    {"MennoPrinted", Kind::Menno, {}, printed, true},
};

// Each parameter runs on a fresh fixture, so the programmed results and transcript of one row
// never reach another.
class PrintOutcomes : public test::DeviceFixture, public ::testing::WithParamInterface<OutcomeCase> {
protected:
    // Builds new printers on the fixture's context for every call, with default options and the
    // sample cheque. The two PLUS_ routines get "N", where the transcript test passes "S" and also
    // gets a copy.
    PrintOutcome print(Kind kind)
    {
        const ChequeData cheque = test::sampleCheque();
        PrinterOptions options;
        ChequeFacePrinter face(context);
        PertoChekPrinter perto(context);
        switch (kind) {
        case Kind::Shalter: return face.printShalter(cheque);
        case Kind::Bematech: return face.printBematech(cheque, options);
        case Kind::Elgin: return face.printElgin(cheque, options);
        case Kind::Sotomaq: return face.printSotomaq(cheque, options, QStringLiteral("N"));
        case Kind::Chronos: return face.printChronos(cheque, options, QStringLiteral("N"));
        case Kind::PertoSerial: return perto.PertoChek128Kb(cheque, options);
        case Kind::PertoParallel: return perto.PertoChek_Paralela(cheque, options);
        case Kind::TextMode: return face.printTextMode(cheque, options, LayoutLefts{100, 20, 30, 40, 50, 60, 70});
        case Kind::Menno: return face.printMenno(cheque, options);
        }
        // Reached only for a value outside the enum; it returns a default-constructed outcome.
        return {};
    }

    // Whether the transcript holds the call that prints the cheque.
    bool printCallMade(Kind kind)
    {
        // For library kinds, any logged call of the printing function counts, whatever it
        // returned.
        switch (kind) {
        case Kind::Shalter: return !callsOf("ecfChequeDPrint300").isEmpty();
        case Kind::Bematech: return !callsOf("Bematech_DP_ImprimeCheque").isEmpty();
        case Kind::Elgin: return !callsOf("Imprecheq_ImprimeCheque").isEmpty();
        case Kind::Sotomaq:
        case Kind::Chronos: return !callsOf("PLUS_ImprimeCheque").isEmpty();
        // The value, sent last, prints the cheque.
        case Kind::PertoSerial: return !callsOf("EnvComm").filter(QStringLiteral("\"$")).isEmpty();
        case Kind::PertoParallel: return !callsOf("transmite").filter(QStringLiteral("\"$")).isEmpty();
        // The byte-stream kinds have no printing call, so any bytes on their port show that the
        // printer was reached.
        case Kind::TextMode: return !portBytes(QStringLiteral("LPT1")).isEmpty();
        case Kind::Menno: return !portBytes(QStringLiteral("COM1")).isEmpty();
        }
        return false;
    }
};

TEST_P(PrintOutcomes, OnlyThePrintCallReachesThePrinter)
{
    const OutcomeCase &c = GetParam();
    // Must come before print so that the routine meets the programmed results from its first call.
    simulate(c.results);
    EXPECT_EQ(print(c.kind), c.outcome);
    // Checked independently of the outcome, so a routine that returns the right result after the
    // wrong calls still fails.
    EXPECT_EQ(printCallMade(c.kind), c.printCallMade);
}

// Each row becomes its own named test, so case names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Kinds, PrintOutcomes, ::testing::ValuesIn(outcomeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A byte-stream printer whose port takes the cheque only in part: the leaf may be spent, so
// it is the printer's failure, told with the port's message.
TEST_F(PrintOutcomes, APortThatFailsWhileWritingIsADeviceFailure)
{
    // Starts from the default port map so that only LPT1 is redirected.
    DeviceSettings settings;
    settings.ports = DeviceSettings::defaultPorts();
    // Writes to /dev/full fail with "no space left", after the port has opened.
    settings.ports[QStringLiteral("LPT1")] = QStringLiteral("/dev/full");
    // Must run before print so that the routine opens the redirected port.
    useDevices(settings);
    EXPECT_EQ(print(Kind::TextMode), deviceFailure);
    // Exactly one message is shown. Its text only has to begin with the port's message, so details
    // after it are allowed.
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].message.caption, QStringLiteral("Erro"));
    EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Erro de entrada/saída na porta LPT1"))) << prompt.texts()[0].toStdString();
}

} // namespace
