/*
 * Supplies the two command sets a matrix job can be encoded with, and picks codes from them by
 * pitch and line spacing. epson() holds its escape sequences as byte literals. customEpson()
 * builds the same kind of sequences from decimal strings through fromDecimal, which throws
 * ConversionError on a bad number. It also sets the two flags the encoder reads: its page length
 * code takes no line count, and ending bold must re-send the pitch.
 */
#include "EscPCommandSet.h"

#include "Error.h"

#include <QStringList>

namespace kivo {

QByteArray EscPCommandSet::pitch(MatrixPitch value) const
{
    // Cpi10 breaks out of the switch to share the fallback with any value outside the enum, so a
    // cast from an unchecked integer still yields the 10 cpi codes.
    switch (value) {
    case MatrixPitch::Cpi12: return pitch12;
    case MatrixPitch::Cpi17: return pitch17;
    case MatrixPitch::Cpi20: return pitch20;
    case MatrixPitch::Cpi10: break;
    }
    return pitch10;
}

QByteArray EscPCommandSet::lineSpacing(int linesPerInch) const
{
    // Any value other than 8, including 0 or 7, selects the 1/6 inch spacing.
    return linesPerInch == 8 ? lineSpacing8 : lineSpacing6;
}

EscPCommandSet EscPCommandSet::epson()
{
    EscPCommandSet set;
    set.name = QStringLiteral("Epson");
    set.initialise = "\x1b@";
    // The literal is split after the hex escape so the following character is not read as more hex
    // digits; written together, "\x1b0" would be a single escape.
    set.lineSpacing8 = "\x1b" "0";
    set.lineSpacing6 = "\x1b" "2";
    set.pageLength = "\x1b" "C";
    set.pageFeed = "\x0c";
    set.boldOn = "\x1b" "E";
    set.boldOff = "\x1b" "F";
    // DC2 ends condensed print; SI starts it, giving 17 cpi over pica and 20 over elite.
    set.pitch10 = "\x12\x1b" "P";
    set.pitch12 = "\x12\x1b" "M";
    set.pitch17 = "\x1b" "P\x0f";
    set.pitch20 = "\x1b" "M\x0f";
    return set;
}

EscPCommandSet EscPCommandSet::customEpson()
{
    EscPCommandSet set;
    set.name = QStringLiteral("Modelo Personalizado - (Epson)");
    set.initialise = fromDecimal(QStringLiteral("27 64"));
    set.lineSpacing8 = fromDecimal(QStringLiteral("27 48"));
    set.lineSpacing6 = fromDecimal(QStringLiteral("27 50"));
    // The model's page length code is complete as stored: it does not take the page's lines.
    set.pageLength = fromDecimal(QStringLiteral("27 67 66"));
    set.pageLengthTakesLines = false;
    set.pageFeed = fromDecimal(QStringLiteral("12"));
    set.boldOn = fromDecimal(QStringLiteral("27 69"));
    set.boldOff = fromDecimal(QStringLiteral("27 80 18 20 27 53 27 70 27 45 48"));
    set.boldOffResetsPitch = true;
    set.pitch10 = fromDecimal(QStringLiteral("18 27 80"));
    set.pitch12 = fromDecimal(QStringLiteral("18 27 77"));
    set.pitch17 = fromDecimal(QStringLiteral("27 80 27 15"));
    set.pitch20 = fromDecimal(QStringLiteral("27 77 27 15"));
    return set;
}

QByteArray EscPCommandSet::fromDecimal(const QString &codes)
{
    QByteArray bytes;
    // Only the space character separates codes, and SkipEmptyParts lets several spaces stand
    // between two codes. An empty or all-blank string gives an empty array without throwing, while
    // a tab or comma makes its part fail to parse.
    const QStringList parts = codes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // For example, "27 69" gives the bytes 27 and 69, while "256", "-1" or "1b" throws, naming
        // that part.
        if (!ok || value < 0 || value > 255)
            throw ConversionError(QStringLiteral("'%1' não é um código de impressora válido").arg(part));
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

} // namespace kivo
