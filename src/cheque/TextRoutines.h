#pragma once

#include <QString>
#include <QStringList>

namespace kivo {

// The suite's text routines for printed and stored cheque texts.

// Replaces the 28 accented letters of Portuguese by their plain letters.
QString SemAcentos(const QString &text);

// Capitals over the Windows-1252 letters: every lower-case letter of that character set
// becomes its capital, accented ones included (três -> TRÊS); other characters are kept.
QString Maiusculas(const QString &text);

// Like SemAcentos, and also º, ª and the two accent marks ` and ´ become "-".
QString RemoveAcentos(const QString &text);

// The first `width` characters, padded on the right with spaces to exactly `width`.
QString PreencheEspacos(const QString &text, int width);

// Digits, the rightmost decimal separator and a '+' or '-' standing first.
QString SomenteNumeros(const QString &text, QChar decimalSeparator = u',');

// Without its trailing spaces (leading ones are kept).
QString TrimDireita(const QString &text);

// "JANEIRO" .. "DEZEMBRO" (capitals, no accents) for 1..12; empty for any other number.
QString MesPorExtenso(int month);

// Word wrap: each line takes as many whole words, with single spaces between them, as fit
// in `width` characters. A word longer than a line stands alone on its line, whole.
QStringList wrapWords(const QString &text, int width);

// Line widths of the amount in words.
constexpr int narrowAmountLine = 50; // cheque face and register
constexpr int wideAmountLine = 71;   // copies on cheque printers

struct AmountLines {
    QString line1;
    QString line2; // empty when the words fit on one line; a third line is dropped
};

// The amount in words split in two lines of at most `width` characters.
AmountLines amountLines(const QString &words, int width = narrowAmountLine);

} // namespace kivo
