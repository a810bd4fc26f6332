#pragma once

#include "ChequeData.h"
#include "options/PrinterOptions.h"

namespace kivo {

struct AppContext;

// Copy and history of a cheque on the Chronos, Sotomaq, Bematech, ELGIN, SHALTER and
// Menno printers. Each routine reports its own failures; an amount or date that is not
// valid throws ConversionError before anything is sent.
class ChequeCopyPrinter {
public:
    explicit ChequeCopyPrinter(AppContext &context) : m_context(context) {}

    // The Chronos/Sotomaq copy through the library, on port number 1..6.
    void COPIACHEQUE(const ChequeData &data, int port);
    void sotomaqPortCopy(const ChequeData &data, const PrinterOptions &options);
    void sotomaqPortHistory(const ChequeData &data, const PrinterOptions &options);
    void COPIACHEQUE_BEMATECH(const ChequeData &data);
    void HISTORICO_BEMATECH(const ChequeData &data);
    void COPIACHEQUE_ELGIN(const ChequeData &data);
    void HISTORICO_ELGIN(const ChequeData &data);
    void mennoCopy(const ChequeData &data, const PrinterOptions &options);

private:
    void bematechConversation(const QStringList &workList, const QString &reference);
    void sendEndorsement(const QStringList &lines);
    void writeToSerialPort(const PrinterOptions &options, const QByteArray &bytes);

    AppContext &m_context;
};

} // namespace kivo
