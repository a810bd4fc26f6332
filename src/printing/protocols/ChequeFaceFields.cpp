/*
 * Builds the five cheque-face texts each library-driven printer kind takes from the typed cheque
 * data, plus the port code and bank number those libraries need. Every kind parses the amount with
 * Money::parse before writing it in its own form, and every kind except Menno reads the date
 * through chequeDate, so an invalid amount, or an invalid date outside Menno, throws
 * ConversionError from those calls. Every kind removes accents from the payee and the city; all
 * kinds except SHALTER and Bematech also put them in capitals.
 */
#include "ChequeFaceFields.h"

#include "CopyTextParts.h"
#include "Error.h"
#include "TextRoutines.h"

namespace kivo {

namespace {

QString plainCapitals(const QString &text)
{
    return Maiusculas(SemAcentos(text));
}

// The amount as the SHALTER and Bematech libraries take it: "1.234,56".
QString formattedAmount(const ChequeData &data)
{
    return Money::parse(data.amountText).format();
}

} // namespace

char checkPrinterPortCode(int serialPortItem)
{
    // Items 0, 1 and 2 become the characters '0' to '2'; 3, 4, 5 and any negative or larger item
    // all give '5'.
    return serialPortItem >= 0 && serialPortItem <= 2 ? char('0' + serialPortItem) : '5';
}

int bankNumber(const QString &bankCode)
{
    bool ok = false;
    // The text is trimmed before the conversion, so " 001 " gives 1; an empty text or one with
    // letters fails and throws instead of sending 0.
    const int number = bankCode.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um código de banco válido").arg(bankCode));
    return number;
}

ChequeFaceFields shalterFields(const ChequeData &data)
{
    return {data.bankCode, formattedAmount(data), SemAcentos(data.payee), SemAcentos(data.city),
            chequeDate(data).toString(QStringLiteral("ddMMyyyy"))};
}

ChequeFaceFields bematechFields(const ChequeData &data, BematechDateFormat format)
{
    // Any value other than FourDigitYear gives the two-digit year.
    const QString pattern = format == BematechDateFormat::FourDigitYear ? QStringLiteral("ddMMyyyy")
                                                                        : QStringLiteral("ddMMyy");
    return {data.bankCode, formattedAmount(data), SemAcentos(data.payee), SemAcentos(data.city),
            chequeDate(data).toString(pattern)};
}

ChequeFaceFields elginFields(const ChequeData &data)
{
    // ELGIN takes the cents as twelve digits, so 1.234,56 is sent as 000000123456.
    return {data.bankCode, centsDigits(Money::parse(data.amountText), 12), plainCapitals(data.payee),
            plainCapitals(data.city), chequeDate(data).toString(QStringLiteral("ddMMyy"))};
}

ChequeFaceFields sotomaqFields(const ChequeData &data)
{
    const QString payee = plainCapitals(data.payee);
    // An empty payee is sent as "_", so the Sotomaq payee field is never empty.
    return {data.bankName, plainAmount(data.amountText), payee.isEmpty() ? QStringLiteral("_") : payee,
            plainCapitals(data.city), chequeDate(data).toString(QStringLiteral("dd/MM/yy"))};
}

ChequeFaceFields chronosFields(const ChequeData &data)
{
    return {data.bankCode, plainAmount(data.amountText), plainCapitals(data.payee), plainCapitals(data.city),
            chequeDate(data).toString(QStringLiteral("dd/MM/yy"))};
}

ChequeFaceFields mennoFields(const ChequeData &data)
{
    // Menno sends the date text as typed, without reparsing it. The payee and the city are cut to
    // the Menno widths, the same widths fieldsCutByPrinter reports against.
    return {data.bankCode, amountWithoutDots(data.amountText), plainCapitals(data.payee).left(mennoPayeeWidth),
            plainCapitals(data.city).left(mennoCityWidth), data.dateText};
}

} // namespace kivo
