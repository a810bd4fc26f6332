/*
 * Checks encodeEscP byte for byte. Before the first line come the initialise code, line spacing,
 * page length in lines and pitch codes, all taken from the command set. Each line ends in CR LF,
 * bold runs are wrapped in the set's bold codes, and the page ends with a form feed. Blank lines
 * after the last used line are not sent.
 */
#include "matrix/EscPEncoder.h"
#include "matrix/MatrixPage.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

// Line 1 "AB", line 2 blank, line 3 " X" then "YZ" in bold, on a page of 3 lines.
MatrixPage smallPage(MatrixPageFormat format)
{
    MatrixPage page(format);
    page.place(1, 1, u"AB");
    page.place(3, 2, u"X");
    page.place(3, 3, u"YZ", MatrixStyle::Bold);
    return page;
}

TEST(EscPEncoder, EpsonPageByteForByte)
{
    const QByteArray expected = QByteArray("\x1b@"       // initialise
                                           "\x1b" "2"    // 1/6 inch lines
                                           "\x1b" "C\x03" // page of 3 lines
                                           "\x12\x1b" "P" // 10 cpi
                                           "AB\r\n"
                                           "\r\n"
                                           " X\x1b" "EYZ\x1b" "F\r\n"
                                           "\x0c");
    // The format lists lines per inch, lines, columns and pitch in that order.
    EXPECT_EQ(encodeEscP(smallPage({6, 3, 10, MatrixPitch::Cpi10}), EscPCommandSet::epson()), expected);
}

TEST(EscPEncoder, CustomModelUsesItsOwnCodesAndRestoresPitchAfterBold)
{
    // In the custom set, leaving bold sends this whole reset sequence, which drops the pitch. That
    // is why the pitch codes are sent again after YZ.
    const QByteArray reset("\x1b" "P\x12\x14\x1b" "5\x1b" "F\x1b-0");
    const QByteArray pitch20("\x1b" "M\x1b\x0f");
    // The page length goes out as one byte holding the line count: 3 lines give 0x03, and 66 lines
    // below give 0x42, the letter B.
    const QByteArray expected = QByteArray("\x1b@" "\x1b" "0" "\x1b" "CB") + pitch20
        + "AB\r\n\r\n X\x1b" "EYZ" + reset + pitch20 + "\r\n\x0c";
    EXPECT_EQ(encodeEscP(smallPage({8, 3, 10, MatrixPitch::Cpi20}), EscPCommandSet::customEpson()), expected);
}

TEST(EscPEncoder, LineSpacingAndPitchCodes)
{
    struct Case {
        int linesPerInch;
        MatrixPitch pitch;
        QByteArray setUp; // after initialise, page length excluded
        QByteArray pitchCode;
    };
    const Case cases[] = {
        {6, MatrixPitch::Cpi10, "\x1b" "2", "\x12\x1b" "P"},
        {8, MatrixPitch::Cpi12, "\x1b" "0", "\x12\x1b" "M"},
        {8, MatrixPitch::Cpi17, "\x1b" "0", "\x1b" "P\x0f"},
        {6, MatrixPitch::Cpi20, "\x1b" "2", "\x1b" "M\x0f"},
    };
    for (const Case &c : cases) {
        MatrixPage page({c.linesPerInch, 66, 80, c.pitch});
        const QByteArray bytes = encodeEscP(page, EscPCommandSet::epson());
        // An empty 66-line page sends no line bytes at all, only the set-up and the form feed.
        EXPECT_EQ(bytes, QByteArray("\x1b@") + c.setUp + "\x1b" "CB" + c.pitchCode + "\x0c")
            << c.linesPerInch << " " << static_cast<int>(c.pitch);
    }
}

TEST(EscPEncoder, BoldBlanksDoNotSwitchAndBoldAtLineEndIsClosed)
{
    MatrixPage page({6, 1, 20, MatrixPitch::Cpi10});
    page.place(1, 1, u"A B", MatrixStyle::Bold);
    page.place(1, 5, u"C");
    page.place(1, 7, u"D E", MatrixStyle::Bold);
    // mid(10) skips the header: initialise (2 bytes), spacing (2), page length (3) and 10 cpi (3).
    const QByteArray body = encodeEscP(page, EscPCommandSet::epson()).mid(10);
    // Blanks never switch bold on or off. Column 4 stays inside the bold run until C, and column 6
    // is sent before bold starts again. Bold still open at the line's end is closed before CR LF.
    EXPECT_EQ(body, QByteArray("\x1b" "EA B \x1b" "FC \x1b" "ED E\x1b" "F\r\n\x0c"));
}

} // namespace
} // namespace kivo
