#pragma once

#include "ChequeData.h"
#include "PrintOutcome.h"
#include "options/PrinterOptions.h"
#include "protocols/TextModeCheque.h"

#include <optional>

namespace kivo {

struct AppContext;
class Port;

// The cheque face on the printers that print it themselves: the SHALTER, Bematech, ELGIN,
// Sotomaq and Chronos libraries, the Menno printer and the text mode of the matrix and slip
// printers. An amount, date or bank code that is not valid throws ConversionError before
// anything is sent; a port that cannot be opened throws InputOutputError (nothing was sent).
// What each routine's results mean is the one rule of PrintOutcome: Printed only when no call
// of the cheque failed, DeviceFailure when the print call itself failed, NotSent otherwise.
class ChequeFacePrinter {
public:
    explicit ChequeFacePrinter(AppContext &context) : m_context(context) {}

    PrintOutcome printShalter(const ChequeData &data);
    PrintOutcome printBematech(const ChequeData &data, const PrinterOptions &options);
    PrintOutcome printElgin(const ChequeData &data, const PrinterOptions &options);
    // copySetting: CADCLI.CHEQUE_COPIA ("P" ask, "S" always, else no copy).
    PrintOutcome printSotomaq(const ChequeData &data, const PrinterOptions &options, const QString &copySetting);
    PrintOutcome printChronos(const ChequeData &data, const PrinterOptions &options, const QString &copySetting);
    PrintOutcome printMenno(const ChequeData &data, const PrinterOptions &options);
    // layout: LEFT1..LEFT7 of the bank's LAYOUT_CHEQUE row; nothing when the bank has none.
    PrintOutcome printTextMode(const ChequeData &data, const PrinterOptions &options,
                               const std::optional<LayoutLefts> &layout);

    // The last error the device's routine told the clerk; empty when none.
    const QString &lastError() const { return m_lastError; }

private:
    void CopyPrompt(const ChequeData &data, int port, const QString &copySetting);
    // False, after showing the port's message, when the bytes could not be written.
    bool written(Port &port, const QByteArray &bytes);
    void showError(const QString &text);

    AppContext &m_context;
    QString m_lastError;
};

} // namespace kivo
