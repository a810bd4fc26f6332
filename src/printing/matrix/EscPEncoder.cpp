/*
 * Turns a filled matrix page into the byte stream sent to the printer, taking every control code
 * from a command set. encodeEscP writes the set-up codes and then hands each line to appendLine.
 * appendLine tracks the current bold state, so style codes are emitted only where that state
 * changes.
 */
#include "EscPEncoder.h"

#include "MatrixPage.h"

#include <algorithm>

namespace kivo {

namespace {
void appendLine(QByteArray &out, const MatrixPage &page, int line, const EscPCommandSet &codes)
{
    const QString text = page.lineText(line);
    const QByteArray pitch = codes.pitch(page.format().pitch);
    bool bold = false;
    auto switchBold = [&](bool on) {
        out.append(on ? codes.boldOn : codes.boldOff);
        if (!on && codes.boldOffResetsPitch)
            out.append(pitch);
        bold = on;
    };
    // The loop runs up to the trimmed line length, so it stops at the last non-blank character and
    // trailing blanks are never sent.
    for (int column = 1; column <= text.size(); ++column) {
        const MatrixCell &cell = page.cell(line, column);
        // A blank looks the same in either style: it never switches.
        if (cell.character != QLatin1Char(' ') && cell.bold != bold)
            switchBold(cell.bold);
        out.append(cell.character.toLatin1());
    }
    // Bold is always closed before CR LF, so each line starts in normal style, as the false start
    // value of bold assumes.
    if (bold)
        switchBold(false);
    out.append("\r\n");
}
} // namespace

QByteArray encodeEscP(const MatrixPage &page, const EscPCommandSet &codes)
{
    const MatrixPageFormat &format = page.format();
    QByteArray out;
    out.append(codes.initialise);
    out.append(codes.lineSpacing(format.linesPerInch));
    out.append(codes.pageLength);
    if (codes.pageLengthTakesLines)
        out.append(static_cast<char>(std::clamp(format.lines, 1, 127)));
    out.append(codes.pitch(format.pitch));
    const int last = page.lastUsedLine();
    // A blank page, where lastUsedLine is 0, still gets the set-up codes and the form feed.
    for (int line = 1; line <= last; ++line)
        appendLine(out, page, line, codes);
    out.append(codes.pageFeed);
    return out;
}

} // namespace kivo
