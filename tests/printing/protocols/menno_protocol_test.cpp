/*
 * Checks the Menno byte streams: the cheque command with one escape-tagged field per CR-ended
 * line, and the copy text with its labelled lines. The history is sent whole in capitals without
 * accents when it fits 75 characters. When it does not fit, it is wrapped at breaks and keeps its
 * accents and case.
 */
#include "SampleCheque.h"

#include "Windows1252.h"
#include "protocols/ChequeFaceFields.h"
#include "protocols/MennoProtocol.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

TEST(MennoProtocol, ChequeLineByteForByte)
{
    // ESC @ comes first, then payee, city, bank, value and date, each after ESC and its own tag
    // byte and ended by CR; ESC 0xB0 and CRLF close the command.
    const QByteArray expected = QByteArray("\x1B@") + "\x1B\xA0" "JOSE DA CONCEICAO\r" + "\x1B\xA1" "SAO JOSE\r"
                                + "\x1B\xA2" "001\r" + "\x1B\xA3" "1234,56\r" + "\x1B\xA4" "05/01/2025\r"
                                + "\x1B\xB0" + "\r\n";
    EXPECT_EQ(mennoCheque(mennoFields(test::sampleCheque())), expected);
}

TEST(MennoProtocol, ShortHistoryIsSentInCapitalsWithoutAccents)
{
    ChequeData data = test::sampleCheque();
    data.history = QStringLiteral("Serviço") + QString(57, u'x'); // "Historico: " + 64 = 75
    const QByteArray copy = mennoCopy(data);
    const QByteArray expected = QByteArray("\x1B@") + "Valor: R$1234,56\r\r" + "Banco: 001\r\r"
                                + "Favorecido: JOSE DA CONCEICAO\r\r" + "Data: 05/01/2025\r\r" + "Local: SAO JOSE\r\r"
                                + "Numero Cheque: 850001\r\r" + "HISTORICO: SERVICO" + QByteArray(57, 'X') + "\r"
                                + "\x0C\r\n";
    EXPECT_EQ(copy, expected);
}

TEST(MennoProtocol, LongHistoryIsWrappedAt75AndKeepsAccentsAndCase)
{
    ChequeData data = test::sampleCheque();
    // 11 characters of label plus 65 make 76, one past the limit.
    data.history = QStringLiteral("Serviço") + QString(46, u'x') + QStringLiteral(" fim-de semana"); // 76 with label
    const QByteArray copy = mennoCopy(data);
    const QByteArray history = copy.mid(copy.indexOf("Historico: "));
    EXPECT_EQ(history, toWindows1252(QStringLiteral("Historico: Serviço") + QString(46, u'x')
                                     + QStringLiteral(" fim-de \r\nsemana"))
                           + "\x0C\r\n");
}

TEST(MennoProtocol, WrapBreaksAfterSpacesTabsAndHyphens)
{
    // The break character stays on the line before the CRLF. A word longer than the width is kept
    // whole up to its next break, and a newline becomes CRLF.
    EXPECT_EQ(wrapAtBreaks(QStringLiteral("aaaa bbbb cccc"), 10), QStringLiteral("aaaa bbbb \r\ncccc"));
    EXPECT_EQ(wrapAtBreaks(QStringLiteral("aaaa-bbbbbbb"), 10), QStringLiteral("aaaa-\r\nbbbbbbb"));
    EXPECT_EQ(wrapAtBreaks(QStringLiteral("aaaaaaaaaaaaaa bb"), 10), QStringLiteral("aaaaaaaaaaaaaa \r\nbb"));
    EXPECT_EQ(wrapAtBreaks(QStringLiteral("short\nline"), 10), QStringLiteral("short\r\nline"));
}

} // namespace
