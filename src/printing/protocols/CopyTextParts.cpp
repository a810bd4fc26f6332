/*
 * Supplies the pieces that the cheque printers' copy and history texts share: device-ready lines,
 * history lines by number, the amount in several written forms, the amount in words split into two
 * lines, the place-and-date line, and the reference to the source document. Each amount form built
 * from typed text goes through Money::parse, so all of them agree on the value read and throw
 * ConversionError on text that cannot be read. Dates go through parseDateText in the same way.
 */
#include "CopyTextParts.h"

#include "DateText.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"

#include <QStringList>

namespace kivo {

QString deviceLine(const QString &text)
{
    return Maiusculas(RemoveAcentos(text)).trimmed();
}

QString historyLine(const ChequeData &data, int n)
{
    QString history = data.history;
    // Windows line ends are folded first, so "\r\n" and "\n" split alike and no "\r" is left at
    // the end of a line.
    history.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = history.split(u'\n');
    return n >= 1 && n <= lines.size() ? lines[n - 1] : QString();
}

QString plainAmount(const QString &amountText)
{
    const qint64 cents = Money::parse(SomenteNumeros(amountText)).cents();
    // The sign is written apart from the magnitude, which is split into reais and cents: -123456
    // cents gives "-1234,56", and 5 cents gives "0,05" through the two-digit zero padding.
    const qint64 whole = qAbs(cents);
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

QString amountWithoutDots(const QString &amountText)
{
    return Money::parse(amountText).format().remove(u'.');
}

QString centsDigits(Money amount, int width)
{
    const QString digits = QString::number(qAbs(amount.cents())).rightJustified(width, u'0');
    // The minus goes in front of the padded digits, so -5 cents at width 4 gives "-0005", one
    // character wider than width.
    return amount.cents() < 0 ? u'-' + digits : digits;
}

QString amountInWords(const QString &amountText)
{
    TEvExtenso words;
    // TEvExtenso is given the parsed value as a double, not the typed text.
    words.setValue(Money::parse(amountText).toDouble());
    return Maiusculas(words.text());
}

DeviceAmountLines deviceAmountLines(const QString &amountText, int width)
{
    // The words are split by amountLines first, and each line is then made device-ready, so the
    // capitals, accent removal and trimming come after the split.
    const AmountLines lines = amountLines(amountInWords(amountText), width);
    return {deviceLine(lines.line1), deviceLine(lines.line2)};
}

QDate chequeDate(const ChequeData &data)
{
    return parseDateText(data.dateText);
}

QString placeAndDate(const ChequeData &data, bool keepCityAccents)
{
    const QDate date = chequeDate(data);
    const QString city = keepCityAccents ? Maiusculas(data.city) : Maiusculas(RemoveAcentos(data.city));
    // The day and the year are cut from the typed text at positions 0–1 and 6–9, which expects a
    // "dd/mm/yyyy" text, while the month name comes from the parsed date. Parsing first makes an
    // invalid date throw before the line is built.
    return QStringLiteral("LOCAL: ") + city + QStringLiteral(", ") + data.dateText.left(2) + QStringLiteral(" DE ")
           + RemoveAcentos(MesPorExtenso(date.month())) + QStringLiteral(" DE ") + data.dateText.mid(6, 4);
}

QString documentReference(const ChequeData &data, bool misspeltRevenue)
{
    // Commitment and revenue refund have their own wording; every other source kind, bank transfer
    // included, is referred to as a payment order.
    switch (data.sourceKind) {
    case SourceKind::Commitment:
        return QStringLiteral("REFERENTE AO EMPENHO: ") + data.commitmentNumber + QStringLiteral("  SUB-EMPENHO: ")
               + data.commitmentParcel;
    case SourceKind::RevenueRefund:
        return (misspeltRevenue ? QStringLiteral("REFERENTE A RECEITA DE RESTIRUIÇÃO: ")
                                : QStringLiteral("REFERENTE A RECEITA DE RESTITUIÇÃO: "))
               + data.revenueEntry;
    default:
        return QStringLiteral("REFERENTE A ORDEM DE PAGAMENTO: ") + data.paymentOrder;
    }
}

} // namespace kivo
