/*
 * Builds the text-mode cheque for matrix and slip printers. CarregaColunasLayout turns the bank's
 * left positions in millimetres into character columns. textModeAmountLines breaks the amount in
 * words across two lines at those columns, and textModeCheque assembles the set-up sequences,
 * padded fields and line ends, then converts the result to Windows-1252. textModeWordLines reuses
 * the same break to tell which words land on each line, so the two always agree. textModeFeed
 * gives the closing paper feed separately.
 */
#include "TextModeCheque.h"

#include "CopyTextParts.h"
#include "Money.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"
#include "Windows1252.h"

#include <cmath>

namespace kivo {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString EmptyDateMask = QStringLiteral("  /  /    ");

int column(double millimetres, int stub)
{
    // One character is 3 mm, and 5 mm is added before dividing. For example, 40 mm without a stub
    // gives 45 / 3 = 15, and 2.5 mm gives 7.5 / 3 = 2.5, which rounds to 2.
    return int(std::nearbyint((millimetres + 5 + stub) / 3.0)); // ties to even
}

QString pad(int n)
{
    // A negative column gives an empty string instead of a negative length.
    return QString(qMax(0, n), u' ');
}

} // namespace

TextModeColumns CarregaColunasLayout(const LayoutLefts &lefts, bool stub)
{
    // The stub shifts every column by 36 mm, which is 12 characters.
    const int s = stub ? 36 : 0;
    TextModeColumns c;
    c.value = column(lefts[0], s);
    c.amountLine1 = column(lefts[1], s);
    // The second words line ignores the layout. It sits at 14 mm: column 5 without a stub ((0 +
    // 14) / 3 = 4.67) and column 17 with one ((36 + 14) / 3 = 16.67).
    c.amountLine2 = int(std::nearbyint((s + 14) / 3.0));
    c.payee = column(lefts[2], s);
    c.city = column(lefts[3], s);
    c.day = column(lefts[4], s);
    c.month = column(lefts[5], s);
    c.year = column(lefts[6], s);
    c.width = stub ? 74 : 64;
    return c;
}

QString PreencheAsteriscos(const QString &text, int width)
{
    // For example, a 60-character line with width 64 gets 5 asterisks, ending at 65 characters.
    return QString(qMax<qsizetype>(0, width + 1 - text.size()), u'*');
}

TextModeAmountLines textModeAmountLines(const QString &words, const TextModeColumns &c)
{
    const QString a = pad(c.amountLine1) + u'(' + words + u')';
    if (a.size() <= c.width)
        return {a, pad(c.amountLine2)};
    const qsizetype p = a.left(c.width).lastIndexOf(u' ') + 1; // 1-based; 0 when none
    // The rest starts at the breaking space, and the loop strips it and any spaces after it.
    QString rest = a.mid(qMax<qsizetype>(0, p - 1));
    while (rest.startsWith(u' '))
        rest.remove(0, 1);
    return {a.left(qMax<qsizetype>(0, p - 1)), pad(c.amountLine2) + rest};
}

std::optional<AmountLines> textModeWordLines(const QString &words, const TextModeColumns &c)
{
    const TextModeAmountLines printed = textModeAmountLines(words, c);
    if (printed.line2.size() > c.width + 1)
        return std::nullopt;
    const QStringList list = words.split(u' ', Qt::SkipEmptyParts);
    const qsizetype onFirst = printed.line1.split(u' ', Qt::SkipEmptyParts).size();
    return AmountLines{list.mid(0, onFirst).join(u' '), list.mid(onFirst).join(u' ')};
}

QByteArray textModeCheque(const ChequeData &data, const TextModeColumns &c, const PrinterOptions &options)
{
    const Money amount = Money::parse(data.amountText);
    TEvExtenso words;
    words.setValue(amount.toDouble());
    const bool stub = options.ckCanhoto;
    const bool bank399 = data.bankCode == QLatin1String("399");

    // Printer set-up sequence; bold is appended only when ckNegrito is set.
    QString out = QStringLiteral("\x1B@\x11\x1B" "0\x1Bx0");
    if (options.ckNegrito)
        out += QStringLiteral("\x1B" "E");
    out += CRLF;
    // The value is printed between # marks, at column c1.
    out += pad(c.value) + u'#' + amount.format() + u'#' + CRLF;
    // With a stub, the lines between the amount lines carry the payee code, the first 12
    // characters of the payee and the date; without one they stay blank.
    out += (stub ? QStringLiteral("     COD:") + data.payeeCode : QString()) + CRLF;

    // A line that holds all the words is filled with asterisks, and so is the empty second
    // one; a second line that carries words is filled after them.
    const TextModeAmountLines lines = textModeAmountLines(SemAcentos(words.text()), c);
    const bool oneLine = lines.line2.trimmed().isEmpty();
    out += lines.line1 + (oneLine ? PreencheAsteriscos(lines.line1, c.width) : QString()) + CRLF;
    const QString b = lines.line2 + PreencheAsteriscos(lines.line2, c.width);
    out += (stub ? QStringLiteral("  ") + SemAcentos(data.payee).left(12) : QString()) + CRLF;
    out += b + CRLF;
    out += (stub ? QStringLiteral("   ") + data.dateText : QString()) + CRLF;
    // Bank 399 gets two extra blank lines before the payee and two after it. A slip printer gets
    // two more before the city line.
    if (bank399)
        out += CRLF + CRLF;
    out += pad(c.payee) + SemAcentos(data.payee) + CRLF + CRLF;
    if (bank399)
        out += CRLF + CRLF;
    if (options.printerKind == PrinterKind::Slip)
        out += CRLF + CRLF;

    // City, day, month and year end with a bare CR, so the head returns without feeding and each
    // part prints on the same line at its own column.
    out += pad(c.city) + SemAcentos(data.city) + u'\r';
    out += pad(c.day) + data.dateText.left(2) + u'\r';
    // When the date is only the empty mask, the month is left out; day and year then print the
    // mask's blanks.
    if (data.dateText != EmptyDateMask)
        out += pad(c.month) + SemAcentos(MesPorExtenso(chequeDate(data).month()).toLower()) + u'\r';
    // Characters 7 to 10 of the dd/MM/yyyy text are the year.
    out += pad(c.year) + data.dateText.mid(6, 4) + CRLF;

    // Only a stub with a commitment number prints the commitment (and parcel, when given) and
    // repeats the amount below it.
    if (!data.commitmentNumber.trimmed().isEmpty() && stub) {
        out += QStringLiteral("  EMP: ") + SemAcentos(data.commitmentNumber);
        if (!data.commitmentParcel.trimmed().isEmpty())
            out += u'/' + SemAcentos(data.commitmentParcel);
        out += CRLF + CRLF + QStringLiteral("    #") + amount.format() + u'#' + CRLF;
    } else {
        out += CRLF;
    }
    return toWindows1252(out);
}

QByteArray textModeFeed(const PrinterOptions &options)
{
    // A form printer feeds linhasPrint lines, with a negative count read as 0. Any other printer
    // feeds four fixed lines.
    if (options.ckFormulario)
        return QByteArray(qMax(0, options.linhasPrint), '\n') + "\r\n\r\n";
    return QByteArray("\n\n\n\n\r\n");
}

} // namespace kivo
