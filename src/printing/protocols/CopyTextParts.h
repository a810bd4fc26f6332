#pragma once

#include "ChequeData.h"
#include "Money.h"

#include <QDate>
#include <QString>

namespace kivo {

// Pieces shared by the copy and history texts of the cheque printers.

// A text as the devices print it: capitals, accents removed, trimmed.
QString deviceLine(const QString &text);

// Line n (from 1) of the history box; empty when the box has fewer lines.
QString historyLine(const ChequeData &data, int n);

// The amount as "0.00" with the decimal comma and no thousands separator ("1234,56"),
// from the digits, decimal comma and sign of the typed text. Throws ConversionError.
QString plainAmount(const QString &amountText);

// The amount read as typed ("1234" is 1.234,00), written with no thousands separator
// ("1234,56"). Throws ConversionError.
QString amountWithoutDots(const QString &amountText);

// The amount's cents as digits, zeros on the left up to `width` ("000000123456"); a longer
// number is kept whole. Devices take their digits from the amount read, never from the text
// as typed: "1234" is 1.234,00 for the words, the limits and the register, so for the printer.
QString centsDigits(Money amount, int width);

// The amount in words in capitals, for the typed amount. Throws ConversionError.
QString amountInWords(const QString &amountText);

// Amount line 1 or 2 at the given width, through deviceLine.
struct DeviceAmountLines {
    QString line1;
    QString line2;
};
DeviceAmountLines deviceAmountLines(const QString &amountText, int width);

// "LOCAL: " + city + ", " + day + " DE " + month name + " DE " + year; the city in capitals,
// without accents unless keepCityAccents. Throws ConversionError for a date that is not valid.
QString placeAndDate(const ChequeData &data, bool keepCityAccents = false);

// "REFERENTE AO EMPENHO: ..." / "REFERENTE A RECEITA DE RESTITUIÇÃO: ..." / "REFERENTE A ORDEM
// DE PAGAMENTO: ..." by the source document; misspeltRevenue gives the word the Bematech copy
// has always printed ("RESTIRUIÇÃO").
QString documentReference(const ChequeData &data, bool misspeltRevenue = false);

// Day, month and year of the typed date. Throws ConversionError.
QDate chequeDate(const ChequeData &data);

} // namespace kivo
