#include "ChequeFacePrinter.h"

#include "BematechLibrary.h"
#include "ChequeCopyPrinter.h"
#include "ChronosLibrary.h"
#include "Devices.h"
#include "ImprecheqLibrary.h"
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

void ChequeFacePrinter::showError(const QString &text)
{
    m_context.prompt->show(ApplicationTitle, text);
}

PrintOutcome ChequeFacePrinter::printShalter(const ChequeData &data)
{
    const ChequeFaceFields fields = shalterFields(data);
    const int code = m_context.devices->shalter().ecfChequeDPrint300(
        bankNumber(fields.bank), fields.value, fields.payee, fields.city, fields.date, QString(),
        QStringLiteral("REAL"), QStringLiteral("REAIS"));
    if (code == 0)
        return PrintOutcome::Printed;
    m_context.devices->printerErrors().showPrinterError(code);
    return PrintOutcome::Failed;
}

PrintOutcome ChequeFacePrinter::printBematech(const ChequeData &data, const PrinterOptions &options)
{
    const ChequeFaceFields fields = bematechFields(
        data, options.cboData == 0 ? BematechDateFormat::FourDigitYear : BematechDateFormat::TwoDigitYear);
    BematechLibrary &printer = m_context.devices->bematech();
    const int result = printer.Bematech_DP_ImprimeCheque(fields.bank, fields.value, fields.payee, fields.city,
                                                         fields.date, QString());
    switch (result) {
    case 1:
        printer.Bematech_DP_TravaDocumento(1);
        printer.Bematech_DP_ImprimeTexto(QStringLiteral("\n"), 1);
        printer.Bematech_DP_ImprimeTexto(QStringLiteral("."), 1);
        printer.Bematech_DP_TravaDocumento(0);
        return PrintOutcome::Printed;
    case 0:
        m_context.prompt->show(ApplicationTitle,
                               QStringLiteral("Erro de Comunicação com a Impressora. Verifique.[BEMATECH]"),
                               PromptIcon::Information);
        break;
    case -2:
        m_context.prompt->show(ApplicationTitle, QStringLiteral("Parâmetro Inválido. Verifique.[BEMATECH]"),
                               PromptIcon::Information);
        break;
    case -3:
        m_context.prompt->show(ApplicationTitle,
                               QStringLiteral("Banco não encontrado no arquivo de bancos. Verifique.[BEMATECH]"),
                               PromptIcon::Information);
        break;
    default:
        break;
    }
    return PrintOutcome::Failed;
}

PrintOutcome ChequeFacePrinter::printElgin(const ChequeData &data, const PrinterOptions &options)
{
    const ChequeFaceFields fields = elginFields(data);
    ImprecheqLibrary &printer = m_context.devices->imprecheq();
    int channel = printer.Imprecheq_Abre(options.serialPortNumber());
    if (channel == 0) {
        showError(QStringLiteral("Porta Serial Não Disponível ..."));
        return PrintOutcome::NotSent;
    }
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
        if (channel == 0) {
            showError(QString::fromUtf8(step.failure));
            return PrintOutcome::Failed;
        }
    }
    channel = printer.Imprecheq_ImprimeCheque(channel);
    if (channel == 0) {
        showError(QStringLiteral("Impressora Não Disponível ( impressão )"));
        return PrintOutcome::Failed;
    }
    printer.Imprecheq_Fecha(channel);
    return PrintOutcome::Printed;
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

    bool printed = sent();
    if (printed) {
        if (printer.PLUS_ImprimeCheque(port) == 0) {
            showError(QStringLiteral("Erro na Impressão do Cheque"));
            printed = false;
        }
        printer.PLUS_Ejeta(port);
        CopyPrompt(data, port, copySetting);
    }
    if (printer.PLUS_Ejeta(port) == 0)
        showError(QStringLiteral("Erro ao Ejetar o Documento. Verifique !"));
    if (printer.PLUS_Fecha(port) == 0)
        showError(QStringLiteral("Erro ao Fechar a porta. Verifique !"));
    return printed ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintOutcome ChequeFacePrinter::printChronos(const ChequeData &data, const PrinterOptions &options,
                                             const QString &copySetting)
{
    const ChequeFaceFields fields = chronosFields(data);
    const int port = options.serialPortNumber();
    ChronosLibrary &printer = m_context.devices->chronos();
    m_context.prompt->show(Attention, QStringLiteral("Coloque o Cheque na Posição Correta Antes de Continuar!"),
                           PromptIcon::Information);
    // The sequence is sent whole; the printer's own last-error text is what the user sees.
    // The outcome still counts every call that failed: the last error only tells of the last call.
    bool sent = printer.PLUS_AbreEx(port, 9600, 0, 8, 1) != 0;
    printer.PLUS_Abre(port);
    const QString texts[] = {fields.payee, fields.city, fields.bank, fields.value, fields.date,
                             QStringLiteral("Real,Reais")};
    for (int field = 0; field < 6; ++field)
        sent = printer.PLUS_CampoCheque(port, field, texts[field]) != 0 && sent;
    sent = printer.PLUS_ImprimeCheque(port) != 0 && sent;
    CopyPrompt(data, port, copySetting);
    printer.PLUS_Ejeta(port);
    printer.PLUS_Fecha(port);
    const int lastError = printer.PLUS_UltimoErro(port);
    if (const auto text = chronosErrorText(lastError))
        showError(*text);
    return sent && lastError == 0 ? PrintOutcome::Printed : PrintOutcome::Failed;
}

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
    m_context.devices->openPort(options.serialPortName())->write(line);
    return PrintOutcome::Printed;
}

PrintOutcome ChequeFacePrinter::printTextMode(const ChequeData &data, const PrinterOptions &options,
                                              const std::optional<LayoutLefts> &layout)
{
    if (!layout) {
        m_context.prompt->show(QStringLiteral("Validação"), QStringLiteral("Configuração para o Banco não Encontrada"),
                               PromptIcon::Warning);
        return PrintOutcome::NotSent;
    }
    const auto port = m_context.devices->openPort(options.cboLPT);
    try {
        port->write(textModeCheque(data, CarregaColunasLayout(*layout, options.ckCanhoto), options));
    } catch (...) {
        port->write(textModeFeed(options)); // the form is fed out whatever happened
        throw;
    }
    port->write(textModeFeed(options));
    return PrintOutcome::Printed;
}

} // namespace kivo
