#pragma once

#include "ChequeData.h"
#include "PrintOutcome.h"
#include "options/PrinterOptions.h"

#include <QStringList>
#include <functional>

namespace kivo {

struct AppContext;
struct PertoChequeCommands;

// The Perto Chek printer over a serial (pertochekser) or parallel (PertoChekPar) port:
// the cheque, its copy and history, the version query, and the design-mode test files.
// Each routine opens its port, sends and closes it again. An amount or date that is not
// valid throws ConversionError before the port is opened.
class PertoChekPrinter {
public:
    static constexpr int PrintingTimeout = 500;
    static constexpr int VersionTimeout = 50;

    explicit PertoChekPrinter(AppContext &context) : m_context(context) {}

    PrintOutcome PertoChek128Kb(const ChequeData &data, const PrinterOptions &options);
    PrintOutcome PertoChek_Paralela(const ChequeData &data, const PrinterOptions &options);
    PrintOutcome COPIACHEQUE_PERTO(const ChequeData &data, const PrinterOptions &options);
    PrintOutcome COPIACHEQUE_PERTO_LPT(const ChequeData &data, int lptItem);
    PrintOutcome HISTORICO_PERTO(const ChequeData &data, const PrinterOptions &options);
    PrintOutcome HISTORICO_PERTO_LPT(const ChequeData &data, int lptItem);
    // "Testar Impressora": the version query over the chosen connection.
    PrintOutcome testPrinter(const PrinterOptions &options);

    // Design mode: "TesteCheque.txt" and "TesteChequeCopia.txt" in the program folder.
    void ImprimirTxtTeste(const ChequeData &data);
    void ImprimirTxtTesteCopia(const ChequeData &data);

    // The last error the device's routine told the clerk; empty when none.
    const QString &lastError() const { return m_lastError; }

private:
    bool openSerial(const QString &settings);
    bool enableParallel(const QString &port);
    // What became of one command of the cheque.
    enum class Sent { Yes, No, NoAnswer };
    // Sends the cheque's four commands through `send` (told whether it is the last, the one
    // that prints), stopping at the first that fails or that the printer does not answer.
    PrintOutcome sendCheque(const PertoChequeCommands &commands,
                            const std::function<Sent(const QString &command, bool last)> &send);
    PrintOutcome sendSerialText(const PrinterOptions &options, const QString &text);
    PrintOutcome sendParallelText(int lptItem, const QString &text, bool askForPaper);
    void showSendFailure(int result);
    void showError(const QString &text, bool withIcon = false);
    void writeTestFile(const QString &fileName, const QStringList &lines);

    AppContext &m_context;
    QString m_lastError;
};

} // namespace kivo
