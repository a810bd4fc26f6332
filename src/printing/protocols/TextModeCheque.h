#pragma once

#include "ChequeData.h"
#include "TextRoutines.h"
#include "options/PrinterOptions.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace kivo {

// Text mode of the matrix and slip printers: the cheque written as lines of text with
// escape sequences, the fields placed by spaces at columns taken from the bank's layout.

// LEFT1..LEFT7 of the bank's LAYOUT_CHEQUE row, in millimetres.
using LayoutLefts = std::array<double, 7>;

struct TextModeColumns {
    int value = 0;       // c1
    int amountLine1 = 0; // c2
    int amountLine2 = 0; // cS
    int payee = 0;       // c3
    int city = 0;        // c4
    int day = 0;         // c5
    int month = 0;       // c6
    int year = 0;        // c7
    int width = 0;       // W
};


// The columns (millimetres + 5, plus 36 with a stub, over 3, halves to the even neighbour)
// and the line width (74 with a stub, 64 without).
TextModeColumns CarregaColunasLayout(const LayoutLefts &lefts, bool stub);

// Asterisks that fill `text` up to width + 1 characters; none when it is already that long.
QString PreencheAsteriscos(const QString &text, int width);

// The two lines of the amount in words as the text mode prints them, padded to their columns
// and without their asterisks: "(" + words + ")" from column c2, broken at the last space
// within the line width W, the rest from column cS. The second line keeps the whole rest,
// even past W + 1 characters, where the cheque ends.
struct TextModeAmountLines {
    QString line1;
    QString line2;
};
TextModeAmountLines textModeAmountLines(const QString &words, const TextModeColumns &columns);

// The words on each line as the text mode breaks them; nothing when the second line would run
// past the cheque (W + 1 characters).
std::optional<AmountLines> textModeWordLines(const QString &words, const TextModeColumns &columns);

// The cheque's lines, from the printer set-up to the year (or the stub's amount).
// Throws ConversionError for an amount or date that is not valid.
QByteArray textModeCheque(const ChequeData &data, const TextModeColumns &columns, const PrinterOptions &options);

// The paper feed that closes every text-mode print, also after an error.
QByteArray textModeFeed(const PrinterOptions &options);

} // namespace kivo
