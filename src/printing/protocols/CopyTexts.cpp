/*
 * Lays out the copy and history texts of the Chronos, Sotomaq, Bematech and ELGIN/SHALTER printers
 * from the cheque data, using the shared pieces for the amount, the words lines, the place and
 * date, and the history. The library copies pad each line to fixed columns with PreencheEspacos.
 * The Sotomaq port texts are encoded to Windows-1252 with a CR LF after each line. Bematech gets a
 * list with skip markers for its caller to act on, and ELGIN gets lines led by a dot. The Sotomaq,
 * Bematech and ELGIN copies end with the same history that their history functions return alone.
 */
#include "CopyTexts.h"

#include "ChequeComposition.h"
#include "CopyTextParts.h"
#include "TextRoutines.h"
#include "Windows1252.h"

namespace kivo {

namespace {

// Each line of the Chronos/Sotomaq block is padded to this width before the lines are joined
// without separators.
constexpr int BlockLineWidth = 82;
// The Sotomaq port history carries six lines; the other copies carry ten.
constexpr int SotomaqHistoryLines = 6;
constexpr int CopyHistoryLines = 10;

QString spaces(int n)
{
    return QString(n, u' ');
}

// The bank, agency, account, cheque number and value of the library copies.
QString keyLine(const ChequeData &data, const QString &value)
{
    // Each label and value is padded to its column; 11 + 12 + 18 + 16 + 18 adds up to 75, the
    // width that wideLine and payeeLine pad to.
    return PreencheEspacos(QStringLiteral("BANCO:") + data.bankCode, 11)
           + PreencheEspacos(QStringLiteral("AG:") + data.agency, 12)
           + PreencheEspacos(QStringLiteral("CONTA:") + data.account, 18)
           + PreencheEspacos(QStringLiteral("N.CH:") + data.chequeNumber, 16)
           + PreencheEspacos(QStringLiteral("VALOR: ") + value, 18);
}

QString payeeLine(const ChequeData &data)
{
    return PreencheEspacos(QStringLiteral("FAVORECIDO: ") + RemoveAcentos(data.payee), 75);
}

QString wideLine(const QString &text)
{
    return PreencheEspacos(text, 75);
}

// Every line is encoded to Windows-1252 and ended by CR LF, the last line included.
QByteArray deviceLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += toWindows1252(line) + "\r\n";
    return out;
}

QStringList sotomaqHistory(const ChequeData &data)
{
    QStringList lines;
    for (int n = 1; n <= SotomaqHistoryLines; ++n)
        lines << deviceLine(historyLine(data, n));
    // The form feed (0x0C) is appended as a line of its own, so it is also followed by CR LF.
    return lines << QString(QChar(0x0C));
}

} // namespace

QString chronosCopyBlock(const ChequeData &data)
{
    // The wide layouts split the words at wideAmountLine; the Sotomaq port copy uses
    // narrowAmountLine instead.
    const DeviceAmountLines amount = deviceAmountLines(data.amountText, wideAmountLine);
    QStringList lines;
    // Ten head lines (the keys, two words lines, the payee and the place and date, with empty
    // lines between them) and ten history lines make the block's 20 lines. The value here is
    // plainAmount, without thousands dots.
    lines << QString() << spaces(7) + keyLine(data, plainAmount(data.amountText)) << QString()
          << spaces(7) + wideLine(amount.line1) << spaces(7) + wideLine(amount.line2) << QString()
          << spaces(7) + payeeLine(data) << QString() << spaces(17) + PreencheEspacos(placeAndDate(data), 65)
          << QString();
    for (int n = 1; n <= CopyHistoryLines; ++n)
        lines << spaces(7) + wideLine(deviceLine(historyLine(data, n)));
    QString block;
    for (const QString &line : lines)
        block += PreencheEspacos(line, BlockLineWidth);
    // Only the end of the whole block is trimmed, so blank lines inside it keep their 82 spaces,
    // and every following line keeps its position.
    return TrimDireita(block);
}

QByteArray sotomaqPortCopy(const ChequeData &data)
{
    // ESC SI is sent as a line of its own between the parts of the copy.
    const QString condensed = QStringLiteral("\x1B\x0F");
    const AmountLines amount = amountLines(amountInWords(data.amountText), narrowAmountLine);
    QStringList lines;
    // The account and the source's cheque number lose their accents here; the bank and the agency
    // are sent as typed.
    lines << QStringLiteral("BANCO:") + data.bankCode + QStringLiteral("   AG:") + data.agency
                 + QStringLiteral("   CONTA:") + RemoveAcentos(data.account) + QStringLiteral("    N.CH:")
                 + RemoveAcentos(chequeNumberOfSource(data))
          << condensed << Maiusculas(RemoveAcentos(amount.line1)) << Maiusculas(RemoveAcentos(amount.line2))
          << condensed << QStringLiteral("FAVORECIDO: ") + deviceLine(data.payee) << condensed
          << placeAndDate(data) << condensed;
    return deviceLines(lines + sotomaqHistory(data));
}

QByteArray sotomaqPortHistory(const ChequeData &data)
{
    return deviceLines(sotomaqHistory(data));
}

QStringList bematechHistoryWorkList(const ChequeData &data)
{
    QStringList lines;
    for (int n = 1; n <= CopyHistoryLines; ++n)
        lines << spaces(7) + wideLine(deviceLine(historyLine(data, n)));
    return lines;
}

QStringList bematechCopyWorkList(const ChequeData &data)
{
    const DeviceAmountLines amount = deviceAmountLines(data.amountText, wideAmountLine);
    QStringList lines;
    // Unlike the Chronos and ELGIN copies, which use plainAmount, the key line here carries the
    // value exactly as typed. The place-and-date line keeps the city's accents.
    lines << BematechSkipMarker << spaces(7) + keyLine(data, data.amountText) << BematechSkipMarker
          << spaces(7) + wideLine(amount.line1) << spaces(7) + wideLine(amount.line2) << BematechSkipMarker
          << spaces(7) + payeeLine(data) << BematechSkipMarker
          << spaces(17) + PreencheEspacos(placeAndDate(data, true), 65);
    return lines + bematechHistoryWorkList(data);
}

QString bematechReferenceLine(const ChequeData &data, bool forCopy)
{
    // forCopy only chooses the spelling of the revenue-refund wording, so the copy and the history
    // can differ only for that source kind.
    return spaces(7) + documentReference(data, forCopy);
}

QStringList elginCopyLines(const ChequeData &data)
{
    const DeviceAmountLines amount = deviceAmountLines(data.amountText, wideAmountLine);
    const QString dot = QStringLiteral(".");
    QStringList lines;
    // Every line starts with a dot so that none is empty. The columns (12 + 13 + 23 + 13 + 16)
    // differ from keyLine's.
    lines << dot + PreencheEspacos(QStringLiteral("BANCO:") + data.bankCode, 12)
                 + PreencheEspacos(QStringLiteral("AG:") + data.agency, 13)
                 + PreencheEspacos(QStringLiteral("CONTA:") + data.account, 23)
                 + PreencheEspacos(QStringLiteral("N.CH:") + data.chequeNumber, 13)
                 + PreencheEspacos(QStringLiteral("VALOR: ") + plainAmount(data.amountText), 16)
          << dot << dot + spaces(4) + wideLine(amount.line1) << dot + spaces(4) + wideLine(amount.line2) << dot
          << dot + spaces(4) + payeeLine(data) << dot << dot + spaces(14) + PreencheEspacos(placeAndDate(data), 65)
          << dot;
    return lines + elginHistoryLines(data);
}

QStringList elginHistoryLines(const ChequeData &data)
{
    QStringList lines;
    for (int n = 1; n <= CopyHistoryLines; ++n)
        lines << u'.' + deviceLine(historyLine(data, n));
    return lines << QStringLiteral(".");
}

} // namespace kivo
