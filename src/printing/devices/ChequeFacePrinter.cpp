/*
 * Prints the face of a cheque on each printer family and tells the caller through PrintOutcome
 * whether the leaf was never sent, was printed, or went through a print call that failed. Each
 * routine builds its fields with a protocol helper, drives the maker library or port in a fixed
 * order and reports failures through the prompt. For Chronos and Sotomaq, the copy is offered
 * through CopyPrompt while the port is still open. showError also keeps its message in
 * m_lastError.
 */
#include "ChequeFacePrinter.h"

#include "BematechLibrary.h"
#include "BoundLibraries.h"
#include "ChequeCopyPrinter.h"
#include "ChronosLibrary.h"
#include "Devices.h"
#include "ImprecheqLibrary.h"
#include "InputOutputError.h"
#include "Port.h"
#include "PrinterErrorReporter.h"
#include "PrinterErrorTexts.h"
#include "ShalterLibrary.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "protocols/ChequeFaceFields.h"
#include "protocols/MennoProtocol.h"

namespace kivo {

namespace {

const QString Attention = QStringLiteral("Atenção");
const QString ApplicationTitle = QStringLiteral("Cheque");

} // namespace

// Stores the text before showing it, so the last failure can still be read after the routine
// returns; each later error replaces the one before.
void ChequeFacePrinter::showError(const QString &text)
{
    m_lastError = text;
    m_context.prompt->show(ApplicationTitle, text);
}

PrintOutcome ChequeFacePrinter::printShalter(const ChequeData &data)
{
    const ChequeFaceFields fields = shalterFields(data);
    const int code = m_context.devices->shalter().ecfChequeDPrint300(
        bankNumber(fields.bank), fields.value, fields.payee, fields.city, fields.date, QString(),
        QStringLiteral("REAL"), QStringLiteral("REAIS"));
    // For this library 0 means printed, and any other code gets the printer's error message.
    if (code == 0)
        return PrintOutcome::printed();
    m_context.devices->printerErrors().showPrinterError(code);
    // Off line or switched off (what a library that could not be loaded answers as well): the
    // printer never had the cheque.
    if (code == BoundLibraries::ShalterUnavailable)
        return PrintOutcome::notSent();
    // Every other non-zero code counts as a failed print call rather than as not sent.
    return PrintOutcome::ofPrintCall(false);
}

PrintOutcome ChequeFacePrinter::printBematech(const ChequeData &data, const PrinterOptions &options)
{
    // A cboData of 0 selects four-digit years, and any other index selects two-digit years.
    const ChequeFaceFields fields = bematechFields(
        data, options.cboData == 0 ? BematechDateFormat::FourDigitYear : BematechDateFormat::TwoDigitYear);
    BematechLibrary &printer = m_context.devices->bematech();
    const int result = printer.Bematech_DP_ImprimeCheque(fields.bank, fields.value, fields.payee, fields.city,
                                                         fields.date, QString());
    switch (result) {
    case 1:
        // After a printed cheque, the document is held while a line feed and a dot are printed,
        // and then released.
        printer.Bematech_DP_TravaDocumento(1);
        printer.Bematech_DP_ImprimeTexto(QStringLiteral("\n"), 1);
        printer.Bematech_DP_ImprimeTexto(QStringLiteral("."), 1);
        printer.Bematech_DP_TravaDocumento(0);
        return PrintOutcome::printed();
    // A communication error, like any unlisted code, ends as a failed print call, not as not sent.
    case 0:
        m_context.prompt->show(ApplicationTitle,
                               QStringLiteral("Erro de Comunicação com a Impressora. Verifique.[BEMATECH]"),
                               PromptIcon::Information);
        break;
    // The printer refused the cheque's arguments or its bank before printing anything.
    case -2:
        m_context.prompt->show(ApplicationTitle, QStringLiteral("Parâmetro Inválido. Verifique.[BEMATECH]"),
                               PromptIcon::Information);
        return PrintOutcome::notSent();
    case -3:
        m_context.prompt->show(ApplicationTitle,
                               QStringLiteral("Banco não encontrado no arquivo de bancos. Verifique.[BEMATECH]"),
                               PromptIcon::Information);
        return PrintOutcome::notSent();
    default:
        break;
    }
    return PrintOutcome::ofPrintCall(false);
}

PrintOutcome ChequeFacePrinter::printElgin(const ChequeData &data, const PrinterOptions &options)
{
    const ChequeFaceFields fields = elginFields(data);
    ImprecheqLibrary &printer = m_context.devices->imprecheq();
    // Each later call hands back the channel that the next call uses, and 0 from any step means
    // failure.
    int channel = printer.Imprecheq_Abre(options.serialPortNumber());
    if (channel == 0) {
        showError(QStringLiteral("Porta Serial Não Disponível ..."));
        return PrintOutcome::notSent();
    }
    // text refers to the fields object itself, which outlives the loop.
    const struct {
        int field;
        const QString &text;
        const char *failure;
    } steps[] = {
        {0, fields.payee, "Impressora Não Disponível: Parâmetro 0-Favorecido"},
        {1, fields.city, "Impressora Não Disponível: Parâmetro 1-Cidade"},
        {2, fields.bank, "Impressora Não Disponível: Parâmetro 2-Banco"},
        {3, fields.value, "Impressora Não Disponível: Parâmetro 3-Valor"},
        {4, fields.date, "Impressora Não Disponível: Parâmetro 4-Data"},
    };
    for (const auto &step : steps) {
        channel = printer.Imprecheq_CampoCheque(channel, step.field, step.text);
        // A refused field stops the sequence before the print call, so the leaf counts as not
        // sent.
        if (channel == 0) {
            showError(QString::fromUtf8(step.failure));
            return PrintOutcome::notSent();
        }
    }
    channel = printer.Imprecheq_ImprimeCheque(channel);
    if (channel == 0) {
        showError(QStringLiteral("Impressora Não Disponível ( impressão )"));
        return PrintOutcome::ofPrintCall(false);
    }
    printer.Imprecheq_Fecha(channel);
    return PrintOutcome::printed();
}

PrintOutcome ChequeFacePrinter::printSotomaq(const ChequeData &data, const PrinterOptions &options,
                                             const QString &copySetting)
{
    const ChequeFaceFields fields = sotomaqFields(data);
    const int bank = bankNumber(data.bankCode);
    const int port = options.serialPortNumber();
    ChronosLibrary &printer = m_context.devices->chronos();
    m_context.prompt->show(Attention, QStringLiteral("Coloque o Cheque na Posição Correta Antes de Continuar!"),
                           PromptIcon::Information);

    // Runs the open, the bank programming and the six fields in order, and stops at the first call
    // that returns 0, showing that step's message. Field 99 with "_" follows the five cheque
    // fields.
    const auto sent = [&]() {
        if (printer.PLUS_AbreEx(port, 9600, 0, 8, 1) == 0) {
            showError(QStringLiteral("Erro ao abrir a porta. Verifique !"));
            return false;
        }
        if (printer.PLUS_ProgramaBancos(port, bank, data.bankName) == 0) {
            showError(QStringLiteral("Erro na Programação do Banco !"));
            return false;
        }
        const struct {
            int field;
            QString text;
            const char *failure;
        } steps[] = {
            {0, fields.payee, "Erro no Envio do Favorecido !"},
            {1, fields.city, "Erro no Envio da Localidade !"},
            {2, fields.bank, "Erro no Envio do Banco !"},
            {3, fields.value, "Erro no Envio do Valor !"},
            {4, fields.date, "Erro no envio da Data de Emissão !"},
            {99, QStringLiteral("_"), "Erro no envio do Campo Extra !"},
        };
        for (const auto &step : steps) {
            if (printer.PLUS_CampoCheque(port, step.field, step.text) == 0) {
                showError(QString::fromUtf8(step.failure));
                return false;
            }
        }
        return true;
    };

    // Stays notSent when any setup step failed, because printing was never requested.
    PrintOutcome outcome = PrintOutcome::notSent();
    if (sent()) {
        outcome = PrintOutcome::ofPrintCall(printer.PLUS_ImprimeCheque(port) != 0);
        if (outcome.delivery == Delivery::DeviceFailure)
            showError(QStringLiteral("Erro na Impressão do Cheque"));
        // The cheque is ejected before the copy is offered. PLUS_Ejeta runs again below on every
        // path, and only the failure of that second call is reported.
        printer.PLUS_Ejeta(port);
        CopyPrompt(data, port, copySetting);
    }
    // The eject and close run even when setup failed, so a port that opened is still closed.
    if (printer.PLUS_Ejeta(port) == 0)
        showError(QStringLiteral("Erro ao Ejetar o Documento. Verifique !"));
    if (printer.PLUS_Fecha(port) == 0)
        showError(QStringLiteral("Erro ao Fechar a porta. Verifique !"));
    return outcome;
}

PrintOutcome ChequeFacePrinter::printChronos(const ChequeData &data, const PrinterOptions &options,
                                             const QString &copySetting)
{
    const ChequeFaceFields fields = chronosFields(data);
    const int port = options.serialPortNumber();
    ChronosLibrary &printer = m_context.devices->chronos();
    m_context.prompt->show(Attention, QStringLiteral("Coloque o Cheque na Posição Correta Antes de Continuar!"),
                           PromptIcon::Information);
    // The printer's own last-error text is what the user sees. A port that did not open or a
    // field the printer refused stops the sequence before the print call: a cheque without
    // its payee or value must never be printed.
    bool ready = printer.PLUS_AbreEx(port, 9600, 0, 8, 1) != 0;
    // PLUS_Abre is called whatever PLUS_AbreEx returned, and its own result is ignored.
    printer.PLUS_Abre(port);
    const QString texts[] = {fields.payee, fields.city, fields.bank, fields.value, fields.date,
                             QStringLiteral("Real,Reais")};
    // Fields 0 to 5 take the texts in order, and the loop stops at the first refusal: a refused
    // payee (field 0) leaves city through the currency text unsent.
    for (int field = 0; field < 6 && ready; ++field)
        ready = printer.PLUS_CampoCheque(port, field, texts[field]) != 0;
    PrintOutcome outcome = PrintOutcome::notSent();
    if (ready) {
        outcome = PrintOutcome::ofPrintCall(printer.PLUS_ImprimeCheque(port) != 0);
        CopyPrompt(data, port, copySetting);
    }
    printer.PLUS_Ejeta(port);
    printer.PLUS_Fecha(port);
    // The last error is read after the port is closed, and text is shown only when
    // chronosErrorText finds some for the code.
    if (const auto text = chronosErrorText(printer.PLUS_UltimoErro(port)))
        showError(*text);
    return outcome;
}

// "P" asks first, with No as the default; "S" prints the copy without asking; any other value does
// nothing. The port is reopened with PLUS_Abre before the copy, and the caller closes it
// afterwards.
void ChequeFacePrinter::CopyPrompt(const ChequeData &data, int port, const QString &copySetting)
{
    if (copySetting == QLatin1String("P")) {
        const PromptButton answer = m_context.prompt->ask(
            {Attention,
             QStringLiteral("Caso queria Imprimir uma Cópia:\rSerá Necessário Aguardar Impressão do Cheque!\r\r"
                            "Deseja Imprimir Cópia do Cheque?"),
             PromptIcon::Question, Yes | No, No});
        if (answer != Yes)
            return;
    } else if (copySetting != QLatin1String("S")) {
        return;
    }
    m_context.devices->chronos().PLUS_Abre(port);
    m_context.prompt->show(Attention, QStringLiteral("Coloque o Papel na Posição Correta Antes de Continuar!"),
                           PromptIcon::Information);
    ChequeCopyPrinter(m_context).COPIACHEQUE(data, port);
}

PrintOutcome ChequeFacePrinter::printMenno(const ChequeData &data, const PrinterOptions &options)
{
    const QByteArray line = mennoCheque(mennoFields(data));
    // Unlike text mode, no form feed follows the line.
    const auto port = m_context.devices->openPort(options.serialPortName());
    // The line carries the print command at its end: once writing it began, the leaf may be spent.
    return PrintOutcome::ofPrintCall(written(*port, line));
}

PrintOutcome ChequeFacePrinter::printTextMode(const ChequeData &data, const PrinterOptions &options,
                                              const std::optional<LayoutLefts> &layout)
{
    // Without a layout for the bank, no port is opened and nothing is written.
    if (!layout) {
        m_context.prompt->show(QStringLiteral("Validação"), QStringLiteral("Configuração para o Banco não Encontrada"),
                               PromptIcon::Warning);
        return PrintOutcome::notSent();
    }
    // The port is named by cboLPT, not by the serial port name the Menno and copy routines use.
    const auto port = m_context.devices->openPort(options.cboLPT);
    QByteArray cheque;
    // If building the cheque throws, the form is fed and the exception passed on; should that feed
    // itself throw, its exception is the one that propagates instead.
    try {
        cheque = textModeCheque(data, CarregaColunasLayout(*layout, options.ckCanhoto), options);
    } catch (...) {
        port->write(textModeFeed(options)); // the form is fed out whatever happened
        throw;
    }
    // Writing the cheque is its print call. The form is fed out after it in any case; a port
    // that failed on the cheque has had its message.
    const bool printed = written(*port, cheque);
    // After a written cheque, a failing feed is reported through written but does not change the
    // outcome.
    if (printed) {
        written(*port, textModeFeed(options));
    } else {
        // After a failed cheque the feed is still attempted, and its error is silenced so the user
        // sees only one message.
        try {
            port->write(textModeFeed(options));
        } catch (const InputOutputError &) {
            // the port's failure was told with the cheque's
        }
    }
    return PrintOutcome::ofPrintCall(printed);
}

// Turns an InputOutputError from the port into an error prompt and false; any other exception
// passes through to the caller.
bool ChequeFacePrinter::written(Port &port, const QByteArray &bytes)
{
    try {
        port.write(bytes);
        return true;
    } catch (const InputOutputError &error) {
        m_context.prompt->show(QStringLiteral("Erro"), error.message(), PromptIcon::Error);
        return false;
    }
}

} // namespace kivo
