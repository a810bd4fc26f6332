/*
 * Builds the texts sent to the Perto Chek printer: the port settings, the four cheque commands
 * (payee "%", date "!", city "#" and the value), the copy and history texts joined by a 0xFF
 * separator, and the lines of a test cheque. The value is always the parsed amount as twelve cents
 * digits, and an amount outside the signed 32-bit range is refused with ConversionError. The
 * options decide the value's prefix and whether the bank code follows it. The serial and parallel
 * commands differ in those value rules and in accent removal, which only the serial payee and city
 * get.
 */
#include "PertoChekCommands.h"

#include "ChequeComposition.h"
#include "CopyTextParts.h"
#include "Error.h"
#include "TextRoutines.h"

#include <limits>

namespace kivo {

namespace {

// The character 0xFF follows every piece of the copy and history texts.
const QChar Separator(0xFF);

QString valueCommand(const QString &digits, const QString &bank, int mode)
{
    // Modes 1 to 3 send their prefix and the digits alone; any other mode, 0 included, sends "$4",
    // the digits and the bank code.
    switch (mode) {
    case 1: return QStringLiteral("$8") + digits;
    case 2: return QStringLiteral("$B") + digits;
    case 3: return QStringLiteral("$3") + digits;
    default: return QStringLiteral("$4") + digits + bank;
    }
}

QString dateCommand(const ChequeData &data)
{
    // The date is written as ddMMyy after "!" from the parsed date, so an invalid date throws
    // here.
    return u'!' + chequeDate(data).toString(QStringLiteral("ddMMyy"));
}

// Before printing, a mode outside the four items counts as the first.
int pertoMode(const PrinterOptions &options)
{
    return options.RGPerto_Check >= 0 && options.RGPerto_Check <= 3 ? options.RGPerto_Check : 0;
}

} // namespace

QString pertoSpeedSuffix(const PrinterOptions &options)
{
    // opt64 wins over opt24, and every other combination gives 4800. All speeds use no parity, 8
    // data bits and 1 stop bit.
    if (options.opt64)
        return QStringLiteral(":9600,N,8,1");
    if (options.opt24)
        return QStringLiteral(":2400,N,8,1");
    return QStringLiteral(":4800,N,8,1"); // opt128, and the printing default when none is chosen
}

QString pertoSettingsText(const QString &portName, const PrinterOptions &options)
{
    // "COM1" with opt64 gives "COM1:9600,N,8,1".
    return portName + pertoSpeedSuffix(options);
}

QString pertoValueDigits(Money amount)
{
    // The range is the signed one, so negative amounts down to its minimum pass and come out with
    // a leading minus from centsDigits.
    if (amount.cents() > std::numeric_limits<qint32>::max() || amount.cents() < std::numeric_limits<qint32>::min())
        throw ConversionError(
            QStringLiteral("'%1' não é um valor válido para a impressora").arg(amount.format()));
    // 1.234,56 gives "000000123456".
    return centsDigits(amount, 12);
}

PertoChequeCommands pertoSerialCommands(const ChequeData &data, const PrinterOptions &options)
{
    const QString digits = pertoValueDigits(Money::parse(data.amountText));
    const QString &bank = data.bankCode;
    const int mode = pertoMode(options);
    QString value;
    // With opt64 (the 9600 speed) the value is always "$4" with the bank code, whatever the mode.
    if (options.opt64) {
        value = QStringLiteral("$4") + digits + bank;
    } else if (mode == 0) {
        value = digits;
        if (options.opt501)
            value = QStringLiteral("$4") + digits + bank;
        if (options.opt502) {
            value = QStringLiteral("$2") + value;
            if (!options.opt501)
                value = QStringLiteral("$4") + value + bank;
        }
    } else {
        // Here the mode is 1 to 3, and opt501 and opt502 play no part.
        value = valueCommand(digits, bank, mode);
    }
    // The payee and the city are cut to the protocol widths before their accents are removed; the
    // payee command is "%" followed by a space.
    return {QStringLiteral("% ") + RemoveAcentos(data.payee.left(pertoPayeeWidth)), dateCommand(data),
            u'#' + RemoveAcentos(data.city.left(pertoCityWidth)), value};
}

PertoChequeCommands pertoParallelCommands(const ChequeData &data, const PrinterOptions &options)
{
    const QString digits = pertoValueDigits(Money::parse(data.amountText));
    // The parallel commands keep the accents and take the value from the mode alone, with no speed
    // or opt501/opt502 rules, so mode 0 gives "$4" with the bank code.
    return {QStringLiteral("% ") + data.payee.left(pertoPayeeWidth), dateCommand(data),
            u'#' + data.city.left(pertoCityWidth),
            valueCommand(digits, data.bankCode, pertoMode(options))};
}

QStringList pertoCopyPieces(const ChequeData &data, bool keysWithoutAccents)
{
    // keysWithoutAccents affects only the four key fields; the payee line always loses its
    // accents.
    const auto key = [keysWithoutAccents](const QString &text) {
        return keysWithoutAccents ? RemoveAcentos(text) : text;
    };
    const DeviceAmountLines amount = deviceAmountLines(data.amountText, wideAmountLine);
    QStringList pieces;
    // After the "X " lead, the columns are 11 + 10 + 18 + 16 + 18 wide.
    pieces << QStringLiteral("X ") + PreencheEspacos(QStringLiteral("BANCO:") + key(data.bankCode), 11)
                  + PreencheEspacos(QStringLiteral("AG:") + key(data.agency), 10)
                  + PreencheEspacos(QStringLiteral("CONTA:") + key(data.account), 18)
                  + PreencheEspacos(QStringLiteral("N.CH:") + key(data.chequeNumber), 16)
                  + PreencheEspacos(QStringLiteral("VALOR: ") + plainAmount(data.amountText), 18);
    // The words lines are device lines at wideAmountLine, so they are already in capitals without
    // accents.
    pieces << amount.line1 << amount.line2;
    pieces << QStringLiteral("FAVORECIDO: ") + RemoveAcentos(data.payee);
    pieces << QStringLiteral("      ") + placeAndDate(data);
    // A missing history line gives an empty piece, so there are always 14 pieces: key line, two
    // words lines, payee, place and date, eight history lines and the reference.
    for (int n = 1; n <= 8; ++n)
        pieces << deviceLine(historyLine(data, n));
    pieces << QStringLiteral("   ") + documentReference(data);
    return pieces;
}

QString pertoCopyText(const ChequeData &data)
{
    // Every piece is followed by the separator, the last one included, so 14 pieces give 14
    // separators.
    return pertoCopyPieces(data).join(Separator) + Separator;
}

QString pertoHistoryText(const ChequeData &data)
{
    QString text;
    for (int n = 1; n <= 8; ++n)
        text += deviceLine(historyLine(data, n)) + Separator;
    // Each of the eight lines is followed by the separator, and one more closes the text, so it
    // ends with two separators in a row.
    return text + Separator;
}

QStringList pertoTestChequeLines(const ChequeData &data)
{
    // The test cheque takes the amount, the words lines, the day, month and year, and the cheque
    // number from composeCheque; the other fields come straight from the cheque data.
    const ChequeTexts texts = composeCheque(data);
    const QString space = QStringLiteral(" ");
    QStringList lines;
    lines << QStringLiteral("VALOR: (") + texts.amount.format() + u')'
          << QStringLiteral("LINHA1: ") + texts.amountLine1 << QStringLiteral("LINHA2: ") + texts.amountLine2 << space
          << QStringLiteral("FAVORECIDO: ") + Maiusculas(RemoveAcentos(data.payee)) << space
          << QStringLiteral("CIDADE: ") + Maiusculas(RemoveAcentos(data.city)) << space
          << QStringLiteral("DIA: ") + texts.day << QStringLiteral("MES: ") + RemoveAcentos(texts.monthName)
          << QStringLiteral("ANO: ") + texts.year << space << QStringLiteral("CONTA: ") + data.account.trimmed();
    // The full account is listed only when the short account is not blank and a full account is
    // present.
    if (!data.account.trimmed().isEmpty() && !data.fullAccount.isEmpty())
        lines << QStringLiteral("CONTA_COMPLETA: ") + data.fullAccount;
    lines << space << QStringLiteral("BANCO: ") + data.bankCode << QStringLiteral("AGENCIA: ") + data.agency
          << QStringLiteral("DATA: ") + data.dateText << space << QStringLiteral("HISTORICO: ") + data.history << space
          << QStringLiteral("CHEQUE: ") + texts.chequeNumber << space;
    // Each of the four source kinds handled adds its own reference line with its own label.
    switch (data.sourceKind) {
    case SourceKind::Commitment:
        lines << QStringLiteral("REF. EMPENHO/PARC.: ") + data.commitmentNumber + u'/' + data.commitmentParcel;
        break;
    case SourceKind::PaymentOrder: lines << QStringLiteral("REF. ORD. PAG.: ") + data.paymentOrder; break;
    case SourceKind::BankTransfer: lines << QStringLiteral("REF. TRANSF.: ") + data.transfer; break;
    case SourceKind::RevenueRefund: lines << QStringLiteral("REF. RECEITA: ") + data.revenueEntry; break;
    }
    return lines;
}

} // namespace kivo
