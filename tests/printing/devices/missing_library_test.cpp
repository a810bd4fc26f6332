/*
 * Runs each printing routine on a station whose maker library files are names inside the fixture's
 * empty folder, so no library can be loaded. It checks the messages each routine shows and the
 * outcome it returns. Library routines meet the failure answers BoundLibraries gives for missing
 * operations. Those answers decide whether a routine stops before printing or fails at its print
 * call. The Shalter routine instead records the ShalterUnavailable code in printerErrors.
 */
#include "DeviceFixture.h"

#include "devices/BoundLibraries.h"
#include "devices/ChequeCopyPrinter.h"
#include "devices/ChequeFacePrinter.h"
#include "devices/PertoChekPrinter.h"

#include "../protocols/SampleCheque.h"

#include <functional>

using namespace kivo;

namespace {

// A station whose makers' libraries are not installed: every routine shows its own failure.
class MissingLibraryTest : public test::DeviceFixture {
protected:
    void SetUp() override
    {
        // Runs the base set-up first, so folder and context exist before useDevices replaces the
        // devices.
        DeviceFixture::SetUp();
        DeviceSettings settings;
        // Every maker library points at its own file name in the fixture folder, where nothing was
        // created.
        for (const auto &info : makerLibraries())
            settings.libraryFiles.insert(info.library, folder.filePath(QLatin1String(info.fileName)));
        // Ports keep their defaults, so only the libraries are missing.
        settings.ports = DeviceSettings::defaultPorts();
        useDevices(settings);
    }
};

TEST_F(MissingLibraryTest, EachRoutineShowsItsFailureMessage)
{
    const ChequeData cheque = test::sampleCheque();
    PrinterOptions options;
    // Each case builds a fresh printer on the same context and lists every prompt text it expects,
    // in order.
    const struct {
        const char *routine;
        std::function<void()> run;
        QStringList messages;
    } cases[] = {
        {"Bematech", [&] { ChequeFacePrinter(context).printBematech(cheque, options); },
         {"Erro de Comunicação com a Impressora. Verifique.[BEMATECH]"}},
        {"ELGIN", [&] { ChequeFacePrinter(context).printElgin(cheque, options); }, {"Porta Serial Não Disponível ..."}},
        {"Sotomaq", [&] { ChequeFacePrinter(context).printSotomaq(cheque, options, QStringLiteral("S")); },
         {"Coloque o Cheque na Posição Correta Antes de Continuar!", "Erro ao abrir a porta. Verifique !",
          "Erro ao Ejetar o Documento. Verifique !", "Erro ao Fechar a porta. Verifique !"}},
        {"Chronos", [&] { ChequeFacePrinter(context).printChronos(cheque, options, QStringLiteral("N")); },
         {"Coloque o Cheque na Posição Correta Antes de Continuar!",
          "Porta de Comunicação não foi aberta pela função PLUS_Abre"}},
        {"Perto serial", [&] { PertoChekPrinter(context).PertoChek128Kb(cheque, options); },
         {"Porta serial não pode ser inicializada !"}},
        {"Perto parallel", [&] { PertoChekPrinter(context).PertoChek_Paralela(cheque, options); },
         {"Erro na inicialização!"}}, // a port not enabled never sees the cheque
        {"Perto history", [&] { PertoChekPrinter(context).HISTORICO_PERTO(cheque, options); },
         {"Porta serial não pode ser inicializada !"}},
        {"Bematech copy", [&] { ChequeCopyPrinter(context).COPIACHEQUE_BEMATECH(cheque); },
         {"Erro de Comunicação com a impressora. Verifique.", "Erro de Comunicação com a Impressora. Verifique."}},
        {"ELGIN copy", [&] { ChequeCopyPrinter(context).COPIACHEQUE_ELGIN(cheque); },
         {"Coloque o Papel na Posição Correta Antes de Continuar!"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.routine);
        prompt.clear();
        c.run();
        // The whole prompt sequence is compared, so an extra or missing message fails the case.
        EXPECT_EQ(prompt.texts(), c.messages);
    }
}

TEST_F(MissingLibraryTest, LibraryPathsReportTheirFailure)
{
    const ChequeData cheque = test::sampleCheque();
    const PrinterOptions options;
    ChequeFacePrinter printer(context);
    // Its print call answers a communication error, which cannot be told from one met while
    // printing.
    EXPECT_EQ(printer.printBematech(cheque, options), test::deviceFailure);
    // Their port is opened through the library: without it nothing reaches the printer.
    EXPECT_EQ(printer.printElgin(cheque, options), test::notSent);
    // Sotomaq and Chronos also stop at their library-opened port, so neither reaches the print
    // call.
    EXPECT_EQ(printer.printSotomaq(cheque, options, QStringLiteral("N")), test::notSent);
    EXPECT_EQ(printer.printChronos(cheque, options, QStringLiteral("N")), test::notSent);
}

TEST_F(MissingLibraryTest, ShalterShowsItsErrorWindowWithTheOffLineCode)
{
    // Off line: the printer never had the cheque.
    EXPECT_EQ(ChequeFacePrinter(context).printShalter(test::sampleCheque()), test::notSent);
    // The code recorded is exactly the binding's constant for a missing Shalter library.
    EXPECT_EQ(printerErrors.codes, QList<int>{BoundLibraries::ShalterUnavailable});
}

} // namespace
