#pragma once

#include "ChequeData.h"

#include <QString>

namespace kivo {

// The five texts a library-driven printer receives for the cheque face, in the form each
// printer kind expects, the value always from the amount read (see centsDigits). Throw
// ConversionError for an amount or date that is not valid.
struct ChequeFaceFields {
    QString bank;
    QString value;
    QString payee;
    QString city;
    QString date;
};

// What the Menno printer receives of the payee and the city: their first characters.
inline constexpr int mennoPayeeWidth = 60;
inline constexpr int mennoCityWidth = 50;

// Date format items of the Bematech ("DD/MM/YYYY", "DD/MM/YY").
enum class BematechDateFormat { FourDigitYear = 0, TwoDigitYear = 1 };

ChequeFaceFields shalterFields(const ChequeData &data);
ChequeFaceFields bematechFields(const ChequeData &data, BematechDateFormat format);
ChequeFaceFields elginFields(const ChequeData &data);
// Sotomaq sends the bank name where the others send the bank code.
ChequeFaceFields sotomaqFields(const ChequeData &data);
ChequeFaceFields chronosFields(const ChequeData &data);
ChequeFaceFields mennoFields(const ChequeData &data);

// The code NSCheq_ChangePort takes for the serial port item 0..5: '0' COM1, '1' COM2,
// '2' COM3, '5' any other.
char checkPrinterPortCode(int serialPortItem);

// The bank code as a whole number (SHALTER and Sotomaq). Throws ConversionError.
int bankNumber(const QString &bankCode);

} // namespace kivo
