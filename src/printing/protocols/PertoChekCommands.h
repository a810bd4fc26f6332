#pragma once

#include "ChequeData.h"
#include "Money.h"
#include "options/PrinterOptions.h"

#include <QString>
#include <QStringList>

namespace kivo {

// What the Perto Chek printer receives: the port settings, the four cheque commands,
// the copy and history texts, and the design-mode test files.

// The speed suffix of the chosen option (":4800,N,8,1" when none is chosen).
QString pertoSpeedSuffix(const PrinterOptions &options);

// The port name followed by the speed suffix, e.g. "COM1:4800,N,8,1".
QString pertoSettingsText(const QString &portName, const PrinterOptions &options);

// The amount in centavos with at least 12 digits. Throws ConversionError beyond 2147483647,
// which the printer reads as a 32-bit number.
QString pertoValueDigits(Money amount);

// What the printer receives of the payee and the city: their first characters.
inline constexpr int pertoPayeeWidth = 50;
inline constexpr int pertoCityWidth = 20;

struct PertoChequeCommands {
    QString payee;
    QString date;
    QString city;
    QString value;
};

// The value digits come from the amount read, never from the text as typed. Throw
// ConversionError for an amount or date that is not valid.
// Serial: payee and city without accents; the value command by speed, model and mode.
PertoChequeCommands pertoSerialCommands(const ChequeData &data, const PrinterOptions &options);
// Parallel: payee and city as typed; the value command by mode only.
PertoChequeCommands pertoParallelCommands(const ChequeData &data, const PrinterOptions &options);

// The fourteen pieces of the copy. The bank, agency, account and cheque number lose their
// accents on the printer and keep them in the test file.
QStringList pertoCopyPieces(const ChequeData &data, bool keysWithoutAccents = true);
// The copy command: the pieces, each followed by 0xFF.
QString pertoCopyText(const ChequeData &data);
// History lines 1 to 8, each followed by 0xFF, then one more 0xFF.
QString pertoHistoryText(const ChequeData &data);

// The lines of "TesteCheque.txt".
QStringList pertoTestChequeLines(const ChequeData &data);

} // namespace kivo
