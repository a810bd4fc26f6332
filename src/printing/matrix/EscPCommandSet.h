#pragma once

#include "MatrixPageFormat.h"

#include <QByteArray>
#include <QString>

namespace kivo {

// The control codes a matrix job is written with: the Epson command set, or the custom
// model "Modelo Personalizado - (Epson)" whose codes are kept as decimal byte lists.
struct EscPCommandSet {
    QString name;
    QByteArray initialise;
    QByteArray lineSpacing8;   // advance 1/8 inch
    QByteArray lineSpacing6;   // advance 1/6 inch
    QByteArray pageLength;     // followed by the number of lines when pageLengthTakesLines
    bool pageLengthTakesLines = true;
    QByteArray pageFeed;
    QByteArray boldOn;
    QByteArray boldOff;
    bool boldOffResetsPitch = false; // the custom model ends bold with its reset code
    QByteArray pitch10;
    QByteArray pitch12;
    QByteArray pitch17;
    QByteArray pitch20;

    QByteArray pitch(MatrixPitch pitch) const;
    QByteArray lineSpacing(int linesPerInch) const;

    static EscPCommandSet epson();
    static EscPCommandSet customEpson();

    // "27 69" -> ESC E. Throws ConversionError for anything but numbers 0 to 255.
    static QByteArray fromDecimal(const QString &codes);
};

} // namespace kivo
