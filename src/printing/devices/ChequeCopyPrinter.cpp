/*
 * Sends cheque copies and histories to each printer family. A protocol helper builds the
 * printer-specific content, and the matching device delivers it: the Chronos library, a serial
 * port opened by name, the Bematech library or the ELGIN endorsement call. The Bematech and ELGIN
 * routines talk to the user through the prompt about paper placement or results.
 */
#include "ChequeCopyPrinter.h"

#include "BematechLibrary.h"
#include "ChronosLibrary.h"
#include "Devices.h"
#include "NscheqLibrary.h"
#include "Port.h"
#include "TextRoutines.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "protocols/CopyTexts.h"
#include "protocols/MennoProtocol.h"

namespace kivo {

namespace {

const QString Attention = QStringLiteral("Atenção");
const QString ApplicationTitle = QStringLiteral("Cheque");

} // namespace

void ChequeCopyPrinter::COPIACHEQUE(const ChequeData &data, int port)
{
    // The return code is ignored. CopyPrompt in ChequeFacePrinter opens the port with PLUS_Abre
    // before calling this.
    m_context.devices->chronos().PLUS_EnviaBloco(port, chronosCopyBlock(data));
}

void ChequeCopyPrinter::writeToSerialPort(const PrinterOptions &options, const QByteArray &bytes)
{
    // Each write opens the port afresh by the name the options give.
    m_context.devices->openPort(options.serialPortName())->write(bytes);
}

void ChequeCopyPrinter::sotomaqPortCopy(const ChequeData &data, const PrinterOptions &options)
{
    writeToSerialPort(options, kivo::sotomaqPortCopy(data));
}

void ChequeCopyPrinter::sotomaqPortHistory(const ChequeData &data, const PrinterOptions &options)
{
    writeToSerialPort(options, kivo::sotomaqPortHistory(data));
}

void ChequeCopyPrinter::mennoCopy(const ChequeData &data, const PrinterOptions &options)
{
    writeToSerialPort(options, kivo::mennoCopy(data));
}

void ChequeCopyPrinter::COPIACHEQUE_BEMATECH(const ChequeData &data)
{
    bematechConversation(bematechCopyWorkList(data), bematechReferenceLine(data, true));
}

void ChequeCopyPrinter::HISTORICO_BEMATECH(const ChequeData &data)
{
    bematechConversation(bematechHistoryWorkList(data), bematechReferenceLine(data, false));
}

void ChequeCopyPrinter::bematechConversation(const QStringList &workList, const QString &reference)
{
    BematechLibrary &printer = m_context.devices->bematech();
    Prompt &prompt = *m_context.prompt;
    // A failed lock is only reported and does not stop the sequence, so the text is still sent.
    if (printer.Bematech_DP_TravaDocumento(1) == 0)
        prompt.show(ApplicationTitle, QStringLiteral("Erro de Comunicação com a impressora. Verifique."),
                    PromptIcon::Information);

    printer.Bematech_DP_ImprimeTexto(QStringLiteral("\n"), 1);
    bool extraLineFeed = false;
    // Blank entries are dropped. A skip marker (tested after the blank check) adds a line feed to
    // the next printed entry, so [A, marker, B] prints "A" then "B\n". Several markers in a row
    // still add just one feed, and a trailing marker adds none.
    for (const QString &entry : workList) {
        if (entry.trimmed().isEmpty())
            continue;
        if (entry == BematechSkipMarker) {
            extraLineFeed = true;
            continue;
        }
        printer.Bematech_DP_ImprimeTexto(TrimDireita(entry) + (extraLineFeed ? QStringLiteral("\n") : QString()), 1);
        extraLineFeed = false;
    }
    printer.Bematech_DP_ImprimeTexto(QStringLiteral("\n"), 1);
    // Only the result of the reference line is checked and reported; codes other than 0, -2 and 1
    // show nothing.
    const int result = printer.Bematech_DP_ImprimeTexto(reference, 1);

    if (result == 0)
        prompt.show(ApplicationTitle, QStringLiteral("Erro de Comunicação com a Impressora. Verifique."),
                    PromptIcon::Information);
    else if (result == -2)
        prompt.show(ApplicationTitle, QStringLiteral("Parâmetro de Comando Inválido. Verifique."),
                    PromptIcon::Information);
    else if (result == 1)
        prompt.show(ApplicationTitle, QStringLiteral("Dados Enviados com Sucesso, Liberando Impressora."),
                    PromptIcon::Information);
    // The document is unlocked on every path, including after errors.
    printer.Bematech_DP_TravaDocumento(0);
}

void ChequeCopyPrinter::sendEndorsement(const QStringList &lines)
{
    // The placement prompt comes before any line is sent, and the result of each line is ignored.
    m_context.prompt->show(Attention, QStringLiteral("Coloque o Papel na Posição Correta Antes de Continuar!"),
                           PromptIcon::Information);
    NscheqLibrary &printer = m_context.devices->nscheq();
    for (const QString &line : lines)
        printer.cmdsSendEndosso(line);
}

void ChequeCopyPrinter::COPIACHEQUE_ELGIN(const ChequeData &data)
{
    sendEndorsement(elginCopyLines(data));
}

void ChequeCopyPrinter::HISTORICO_ELGIN(const ChequeData &data)
{
    sendEndorsement(elginHistoryLines(data));
}

} // namespace kivo
