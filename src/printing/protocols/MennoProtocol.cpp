/*
 * Builds the bytes sent to the Menno check printer: the cheque as escape-coded fields, each ended
 * by a CR, and the copy as labelled lines ending with a form feed. Texts are encoded to
 * Windows-1252 only as they go into the bytes. wrapAtBreaks splits a long copy history into lines,
 * breaking where a space, tab or hyphen allows.
 */
#include "MennoProtocol.h"

#include "CopyTextParts.h"
#include "TextRoutines.h"
#include "Windows1252.h"

namespace kivo {

namespace {

constexpr char ESC = 0x1B;
constexpr char CR = 0x0D;
const QByteArray CRLF("\r\n");
constexpr int HistoryWidth = 75;

QByteArray field(char code, const QString &text)
{
    // A field is ESC, its one-byte code, the encoded text and a CR.
    return QByteArray(1, ESC) + code + toWindows1252(text) + CR;
}

bool isBreak(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'-';
}

} // namespace

QByteArray mennoCheque(const ChequeFaceFields &fields)
{
    // The cheque opens with ESC @, sends the payee, city, bank, value and date under codes 0xA0 to
    // 0xA4 in that order, then ends with ESC 0xB0 and CR LF.
    return QByteArray("\x1B@") + field(char(0xA0), fields.payee) + field(char(0xA1), fields.city)
           + field(char(0xA2), fields.bank) + field(char(0xA3), fields.value) + field(char(0xA4), fields.date)
           + QByteArray("\x1B\xB0") + CRLF;
}

QString wrapAtBreaks(const QString &text, int width)
{
    QStringList out;
    for (const QString &paragraph : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        QString rest = paragraph;
        while (rest.size() > width) {
            qsizetype cut = -1;
            // This looks back from the last column for the last break within the width. The cut
            // falls just after it, so a space or hyphen at the cut stays on the line: at width 10,
            // "abcde fghij klm" gives "abcde " and "fghij klm".
            for (qsizetype i = width - 1; i >= 0 && cut < 0; --i)
                if (isBreak(rest[i]))
                    cut = i + 1;
            if (cut < 0) { // no break within the line: the word runs on to its end
                // With no break inside the width, the line runs on to the first break after it;
                // with no break at all, the loop stops and the rest is kept whole as one line.
                for (qsizetype i = width; i < rest.size() && cut < 0; ++i)
                    if (isBreak(rest[i]))
                        cut = i + 1;
                if (cut < 0)
                    break;
            }
            out << rest.left(cut);
            // Spaces and tabs after the cut are dropped so that the next line does not start with
            // them; a hyphen stops the skipping.
            while (cut < rest.size() && isBreak(rest[cut]) && rest[cut] != u'-')
                ++cut;
            rest = rest.mid(cut);
        }
        out << rest;
    }
    return out.join(QStringLiteral("\r\n"));
}

QByteArray mennoCopy(const ChequeData &data)
{
    // Each copy line ends with two CRs.
    const auto line = [](const QString &text) { return toWindows1252(text) + CR + CR; };
    const QString upperPlain = Maiusculas(RemoveAcentos(data.payee));
    QByteArray out("\x1B@");
    out += line(QStringLiteral("Valor: R$") + amountWithoutDots(data.amountText));
    out += line(QStringLiteral("Banco: ") + data.bankCode);
    out += line(QStringLiteral("Favorecido: ") + upperPlain);
    out += line(QStringLiteral("Data: ") + data.dateText);
    // The city is cut to 50 characters, the same as mennoCityWidth on the cheque.
    out += line(QStringLiteral("Local: ") + Maiusculas(RemoveAcentos(data.city)).left(50));
    out += line(QStringLiteral("Numero Cheque: ") + data.chequeNumber);
    // The history's line ends are made CR LF before it is measured, so the length counts the label
    // and both characters of each line end.
    const QString history = QStringLiteral("Historico: ") + QString(data.history).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    // A history longer than 75 characters, label included, is wrapped and sent as typed. A shorter
    // one is sent in capitals without accents and ended by a CR.
    if (history.size() > HistoryWidth)
        out += toWindows1252(wrapAtBreaks(history, HistoryWidth));
    else
        out += toWindows1252(Maiusculas(RemoveAcentos(history))) + CR;
    // A form feed closes the copy, followed by CR LF.
    out += char(0x0C);
    return out + CRLF;
}

} // namespace kivo
