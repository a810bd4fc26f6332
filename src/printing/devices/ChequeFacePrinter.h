#pragma once

#include "ChequeData.h"
#include "PrintOutcome.h"
#include "options/PrinterOptions.h"
#include "protocols/TextModeCheque.h"

#include <optional>

namespace kivo {

struct AppContext;

// The cheque face on the printers that print it themselves: the SHALTER, Bematech, ELGIN,
// Sotomaq and Chronos libraries, the Menno printer and the text mode of the matrix and slip
// printers. An amount, date or bank code that is not valid throws ConversionError before
// anything is sent; a port that cannot be opened throws InputOutputError. A routine returns
// Printed only when no call of the cheque failed, so the print command can trust it.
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

private:
    void CopyPrompt(const ChequeData &data, int port, const QString &copySetting);
    void showError(const QString &text);

    AppContext &m_context;
};

} // namespace kivo
