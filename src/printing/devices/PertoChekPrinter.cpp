/*
 * Drives the Perto Chek cheque printer through the serial or parallel library interface that
 * Devices gives. A cheque routine builds its four commands, opens the port and hands a
 * per-connection send step to sendCheque, which sends payee, date, city and finally the value that
 * prints. The port is closed afterwards whatever happened. Copy and history texts go out as one
 * command through sendSerialText or sendParallelText. Each error shown to the clerk is kept for
 * lastError.
 */
#include "PertoChekPrinter.h"

#include "Devices.h"
#include "files/FileWriter.h"
#include "PertoChekParallelLibrary.h"
#include "PertoChekSerialLibrary.h"
#include "Windows1252.h"
#include "context/AppContext.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "protocols/PertoChekCommands.h"

#include <QDir>

#include <array>

namespace kivo {

namespace {

const QString ErrorCaption = QStringLiteral("Erro");

// The command's name, for example VALOR, is quoted in the clerk's message.
QString commandFailure(const char *command)
{
    return QStringLiteral("Erro na transmissão do comando \"%1\" !").arg(QLatin1String(command));
}

// One cheque command paired with the name its failure message shows.
struct NamedCommand {
    QString text;
    const char *name; // as the failure message names it
};

// Payee, date, city and value: the value always goes last.
std::array<NamedCommand, 4> inSendingOrder(const PertoChequeCommands &commands)
{
    return {{{commands.payee, "FAVORECIDO"}, {commands.date, "DATA"}, {commands.city, "CIDADE"},
             {commands.value, "VALOR"}}};
}

// lptItem 0..3 picks LPT1..LPT4, so 2 gives LPT3. Any other item, such as -1 or 7, falls back to
// LPT1.
QString parallelPort(int lptItem)
{
    return QStringLiteral("LPT%1").arg(lptItem >= 0 && lptItem <= 3 ? lptItem + 1 : 1);
}

} // namespace

// Every error shown is recorded, so lastError gives the message the clerk saw last. Nothing here
// clears it.
void PertoChekPrinter::showError(const QString &text, bool withIcon)
{
    m_lastError = text;
    m_context.prompt->show(ErrorCaption, text, withIcon ? PromptIcon::Error : PromptIcon::None);
}

bool PertoChekPrinter::openSerial(const QString &settings)
{
    // Only the low byte of IniComm's result counts: a result of 256 has a low byte of 0 and is
    // treated as a failure.
    if ((m_context.devices->pertoChekSerial().IniComm(settings) & 0xFF) != 0)
        return true;
    showError(QStringLiteral("Porta serial não pode ser inicializada !"));
    return false;
}

bool PertoChekPrinter::enableParallel(const QString &port)
{
    // Success is confirmed to the clerk with a prompt and failure is shown with an error icon. The
    // caller decides whether to go on.
    const bool enabled = m_context.devices->pertoChekParallel().habilita_paralela(port) != 0;
    if (enabled)
        m_context.prompt->show(QStringLiteral("OK"), QStringLiteral("Inicialização Ok!"));
    else
        showError(QStringLiteral("Erro na inicialização!"), true);
    return enabled;
}

PrintOutcome PertoChekPrinter::PertoChek128Kb(const ChequeData &data, const PrinterOptions &options)
{
    // The commands are built before the port opens, so invalid data throws without touching the
    // port.
    const PertoChequeCommands commands = pertoSerialCommands(data, options);
    if (!openSerial(pertoSettingsText(options.serialPortName(), options)))
        return PrintOutcome::notSent(Aftermath::EndProgram);
    PertoChekSerialLibrary &printer = m_context.devices->pertoChekSerial();
    QByteArray answer;
    // A zero from EnvComm is a failed send. The answer bytes are read only to wait for the printer
    // and are not inspected.
    const PrintOutcome outcome = sendCheque(commands, [&](const QString &command, bool last) {
        if (printer.EnvComm(command) == 0)
            return Sent::No;
        // A printer that did not answer a field may not have it: the value, which prints the
        // cheque, would print a leaf without its payee, date or city, or nothing at all.
        if (!last && printer.RecComm(PrintingTimeout, answer) == 0)
            return Sent::NoAnswer;
        return Sent::Yes;
    });
    // EndComm runs whatever sendCheque returned, so the port is closed even when a field failed.
    printer.EndComm();
    return outcome;
}

PrintOutcome PertoChekPrinter::PertoChek_Paralela(const ChequeData &data, const PrinterOptions &options)
{
    // As in the serial routine, the commands are built first, so invalid data throws before the
    // port is enabled.
    const PertoChequeCommands commands = pertoParallelCommands(data, options);
    PertoChekParallelLibrary &printer = m_context.devices->pertoChekParallel();
    // The cheque always goes to LPT1; a port that was not enabled never sees the cheque.
    if (!enableParallel(QStringLiteral("LPT1")))
        return PrintOutcome::notSent();
    // The clerk is told to press OK and then insert the cheque before any command goes out.
    m_context.prompt->show(QStringLiteral("ATENÇÃO"),
                           QStringLiteral("Pressione o botão \"Ok\" e após insira o cheque..."));
    QByteArray answer;
    qint32 status = 0;
    // Here recebe's result is ignored, so the parallel path never reports NoAnswer. A field is
    // judged only by transmite's result.
    const PrintOutcome outcome = sendCheque(commands, [&](const QString &command, bool last) {
        const bool sent = printer.transmite(command, status) != 0;
        if (!last)
            printer.recebe(PrintingTimeout, answer);
        return sent ? Sent::Yes : Sent::No;
    });
    // The port is disabled whatever the outcome. Success is announced only when the close worked
    // and the cheque printed. A failed close shows its own error, even after a printed cheque.
    if (printer.desabilita_paralela() == 0)
        showError(QStringLiteral("Erro na finalização!"), true);
    else if (outcome.delivery == Delivery::Printed)
        m_context.prompt->show(QStringLiteral("OK"), QStringLiteral("Impressão Concluída com Sucesso!"));
    return outcome;
}

PrintOutcome PertoChekPrinter::sendCheque(const PertoChequeCommands &commands,
                                          const std::function<Sent(const QString &, bool last)> &send)
{
    // Payee, date and city are kept by the printer; the value, sent last, prints the cheque.
    // A field the printer did not take stops the cheque there: printed without it, it would be
    // a cheque without its payee, date or city.
    const auto sends = inSendingOrder(commands);
    for (const auto &command : sends) {
        // The entry is compared by address, so only the value command, the array's last element,
        // counts as last.
        const bool last = &command == &sends.back();
        const Sent sent = send(command.text, last);
        if (sent == Sent::Yes)
            continue;
        // An unanswered field means the value was never sent, so nothing printed. The result is
        // notSent with the default aftermath, not a device failure.
        if (sent == Sent::NoAnswer) {
            showError(QStringLiteral("A impressora PertoChek não respondeu ao comando \"%1\" em %2 ms: o cheque "
                                     "não foi impresso. Verifique se ela está ligada, com cheque, e na "
                                     "velocidade escolhida.")
                          .arg(QLatin1String(command.name))
                          .arg(PrintingTimeout));
            return PrintOutcome::notSent();
        }
        showError(commandFailure(command.name));
        // A failed DATA gives notSent, while a failed VALOR gives a failed print call. Both close
        // the screen.
        return last ? PrintOutcome::ofPrintCall(false, Aftermath::CloseScreen)
                    : PrintOutcome::notSent(Aftermath::CloseScreen);
    }
    return PrintOutcome::printed();
}

void PertoChekPrinter::showSendFailure(int result)
{
    showError(QStringLiteral("Erro na transmissão do comando (%1) !").arg(result));
}

PrintOutcome PertoChekPrinter::sendSerialText(const PrinterOptions &options, const QString &text)
{
    if (!openSerial(pertoSettingsText(options.serialPortName(), options)))
        return PrintOutcome::notSent(Aftermath::EndProgram);
    PertoChekSerialLibrary &printer = m_context.devices->pertoChekSerial();
    // The whole text goes out as one command, and no answer is read.
    const int result = printer.EnvComm(text);
    if (result == 0)
        showSendFailure(result);
    printer.EndComm();
    // The result is Printed when EnvComm returned non-zero. The port has already been closed on
    // either path.
    return PrintOutcome::ofPrintCall(result != 0);
}

PrintOutcome PertoChekPrinter::sendParallelText(int lptItem, const QString &text, bool askForPaper)
{
    PertoChekParallelLibrary &printer = m_context.devices->pertoChekParallel();
    // The port comes from the list item through parallelPort, unlike the cheque, which always uses
    // LPT1.
    enableParallel(parallelPort(lptItem));
    // Only the copy asks for paper. The history is sent without that prompt.
    if (askForPaper)
        m_context.prompt->show(QStringLiteral("ATENÇÃO"),
                               QStringLiteral("Pressione o botão \"Ok\" e após insira o papel para cópia..."));
    qint32 status = 0;
    const int result = printer.transmite(text, status);
    if (result == 0)
        showSendFailure(result);
    printer.desabilita_paralela();
    return PrintOutcome::ofPrintCall(result != 0);
}

PrintOutcome PertoChekPrinter::COPIACHEQUE_PERTO(const ChequeData &data, const PrinterOptions &options)
{
    return sendSerialText(options, pertoCopyText(data));
}

PrintOutcome PertoChekPrinter::COPIACHEQUE_PERTO_LPT(const ChequeData &data, int lptItem)
{
    return sendParallelText(lptItem, pertoCopyText(data), true);
}

PrintOutcome PertoChekPrinter::HISTORICO_PERTO(const ChequeData &data, const PrinterOptions &options)
{
    return sendSerialText(options, pertoHistoryText(data));
}

PrintOutcome PertoChekPrinter::HISTORICO_PERTO_LPT(const ChequeData &data, int lptItem)
{
    return sendParallelText(lptItem, pertoHistoryText(data), false);
}

PrintOutcome PertoChekPrinter::testPrinter(const PrinterOptions &options)
{
    // Over parallel, the test only enables and disables LPT1 and reports printed. No version query
    // is sent.
    if (options.optPertoLPT) {
        enableParallel(QStringLiteral("LPT1"));
        m_context.devices->pertoChekParallel().desabilita_paralela();
        return PrintOutcome::printed();
    }
    const std::optional<QString> port = m_context.prompt->input(
        QStringLiteral("DIGITE O NOME DA PORTA ?"), QStringLiteral("PORTA: (\"COM1\",\"COM2\"...)"),
        QStringLiteral("COM1"));
    if (!port) // cancelled: nothing is opened
        return PrintOutcome::notSent();
    // The typed port name followed by the speed suffix from the options forms the settings text
    // that IniComm receives.
    if (!openSerial(*port + pertoSpeedSuffix(options)))
        return PrintOutcome::notSent(Aftermath::EndProgram);
    PertoChekSerialLibrary &printer = m_context.devices->pertoChekSerial();
    // A failed reply still counts as printed. Only a failed send of V is recorded as a failed
    // print call.
    PrintOutcome outcome = PrintOutcome::printed();
    if (printer.EnvComm(QStringLiteral("V")) != 0) {
        QByteArray answer;
        if (printer.RecComm(VersionTimeout, answer) != 0)
            m_context.prompt->show(QStringLiteral("Versão da PertoChek"), fromWindows1252(answer));
        else
            showError(QStringLiteral("Erro na recepção da resposta !"));
    } else {
        showError(QStringLiteral("Erro na transmissão do comando !"));
        outcome = PrintOutcome::ofPrintCall(false, Aftermath::CloseScreen);
    }
    printer.EndComm();
    return outcome;
}

void PertoChekPrinter::writeTestFile(const QString &fileName, const QStringList &lines)
{
    // Line breaks inside each line become CRLF and each line ends with CRLF, so "a\r\nb" and
    // "a\nb" both give "a\r\nb\r\n". Collapsing CRLF to LF first keeps an existing CRLF from
    // becoming CR CR LF.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1252(QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   .replace(u'\n', QStringLiteral("\r\n")))
                 + "\r\n";
    // A dump of a cheque's data: for the station's users alone.
    FileWriter::write(QDir(m_context.environment->programFolder()).filePath(fileName), bytes,
                      FileWriter::Readers::Station);
}

void PertoChekPrinter::ImprimirTxtTeste(const ChequeData &data)
{
    // The cheque's test lines are written to TesteCheque.txt in the program folder, with the CRLF
    // framing of writeTestFile.
    writeTestFile(QStringLiteral("TesteCheque.txt"), pertoTestChequeLines(data));
}

void PertoChekPrinter::ImprimirTxtTesteCopia(const ChequeData &data)
{
    // The copy's pieces, built with false, are written one per line, framed like the cheque test
    // file.
    writeTestFile(QStringLiteral("TesteChequeCopia.txt"), pertoCopyPieces(data, false));
}

} // namespace kivo
