/*
 * Builds, for each kind of printer, a rule that splits the amount in words over that printer's two
 * lines, together with the text that says where the words did not fit and what the clerk can do.
 * forPrinter reads the printer's options and picks one of the factories. place then tries the
 * split on a cheque's texts, and refusal or warning word the failure for the print and for the
 * preview. Each rule captures its room or layout by value when it is made, so one measurement
 * serves every cheque the rule judges.
 */
#include "AmountWordsOnCheque.h"

#include "ChequeReportPrints.h"
#include "matrix/PersonalizedTexts.h"
#include "protocols/ChequeFaceLimits.h"

namespace kivo {

namespace {

// The shared last way out of every remedy except the device one, which names its own printer
// instead.
const QString otherPrinter = QStringLiteral("imprima em outra impressora");

} // namespace

AmountWordsOnCheque::AmountWordsOnCheque(Split split, QString where, QString remedy)
    : m_split(std::move(split)), m_where(std::move(where)), m_remedy(std::move(remedy))
{
}

AmountWordsOnCheque AmountWordsOnCheque::forDevice(PrinterKind kind)
{
    // A kind with no known room takes a default-built AmountLinesRoom, and the message then states
    // that room's two line lengths.
    const AmountLinesRoom room = deviceAmountLinesRoom(kind).value_or(AmountLinesRoom{});
    // Devices fill the first line before using the second (FirstLineFull); the page reports of
    // forPage balance the two lines instead.
    return {[room](const QString &words) { return fitAmountLines(words, room, AmountLinesWrap::FirstLineFull); },
            QStringLiteral("nas duas linhas em que a impressora %1 o escreve (%2 e %3 letras)")
                .arg(printerCaption(kind))
                .arg(room.line1)
                .arg(room.line2),
            QStringLiteral("Imprima este cheque em outra impressora, como a \"Laser/Jato de Tinta\".")};
}

AmountWordsOnCheque AmountWordsOnCheque::forTextMode(const TextModeColumns &columns)
{
    return {[columns](const QString &words) { return textModeWordLines(words, columns); },
            QStringLiteral("nas duas linhas do modo texto da impressora (%1 e %2 colunas, pelo layout do banco)")
                .arg(columns.width - columns.amountLine1)
                .arg(columns.width + 1 - columns.amountLine2),
            QStringLiteral("Leve a 1ª linha do extenso mais para a esquerda no layout do banco (\"Cadastro Bancos\", "
                           "botão \"Layout\"), marque \"Ajustar Layout (rbuilder)\" ou ")
                + otherPrinter + u'.'};
}

AmountWordsOnCheque AmountWordsOnCheque::forPersonalised(const PersonalizedLayout &layout)
{
    // Only the page's last column is named; where each line starts is left to
    // personalizedWordLines and the captured layout.
    return {[layout](const QString &words) { return personalizedWordLines(words, layout); },
            QStringLiteral("nas duas linhas do layout personalizado do banco (até a coluna %1)")
                .arg(layout.pageFormat().columns),
            QStringLiteral("Leve as linhas do extenso mais para a esquerda em \"Impressão Matricial Personalizada "
                           "(rdprint)\" ou ")
                + otherPrinter + u'.'};
}

AmountWordsOnCheque AmountWordsOnCheque::forPage(const ReportDocument &probe, const QString &remedy)
{
    // The room is measured once, on the probe page rendered with the cheque's other fields, and
    // every later split uses only that room.
    const AmountLinesRoom room = amountLinesRoom(probe);
    return {[room](const QString &words) { return fitAmountLines(words, room, AmountLinesWrap::Balanced); },
            QStringLiteral("nas duas linhas do cheque, nem no menor tamanho de letra legível"), remedy};
}

QString AmountWordsOnCheque::laserRemedy()
{
    return QStringLiteral("Alongue as linhas do valor por extenso em \"Alterar o Layout da Impressão do Cheque\" ou ")
        + otherPrinter + u'.';
}

QString AmountWordsOnCheque::bankLayoutRemedy()
{
    return QStringLiteral("Alongue as linhas do valor por extenso no layout do banco (\"Cadastro Bancos\", botão "
                          "\"Layout\") ou ")
        + otherPrinter + u'.';
}

std::optional<AmountWordsOnCheque> AmountWordsOnCheque::forPrinter(const Printer &printer, const QVariantMap &row)
{
    const PrinterOptions &options = printer.options;
    // Without a chosen printer kind there is no rule, and the caller's own path decides.
    if (!options.printerKind)
        return std::nullopt;
    const PrinterKind kind = *options.printerKind;
    // The page printer is measured on RelatorioAvulso, with the screen's template when one is
    // kept.
    if (kind == PrinterKind::Laser)
        return ChequeReportPrints::relatorioAvulsoWords(row, printer.screen, printer.reports);
    // Any kind that is neither matrix nor slip writes the words itself and has a fixed room.
    if (kind != PrinterKind::Matricial && kind != PrinterKind::Slip)
        return forDevice(kind);
    // An absent bank layout becomes the empty one here, so the adjusted report can still be
    // measured. Only the text mode below refuses the cheque for lacking one.
    const ChequeLayout bankLayout = printer.bankLayout.value_or(ChequeLayout{});
    if (options.printsAdjustedReport())
        return ChequeReportPrints::relPrintWords(row, bankLayout, options.linhasRBuilder);
    // The personalised layout applies only to the matrix with chPer set; a slip printer with chPer
    // goes on to the text mode.
    if (kind == PrinterKind::Matricial && options.chPer) {
        const std::optional<PersonalizedLayout> layout = printer.personalisedLayout();
        return layout ? std::optional(forPersonalised(*layout)) : std::nullopt;
    }
    // The text mode needs the bank's own columns, so with no bank layout the print refuses the
    // cheque first.
    if (!printer.bankLayout)
        return std::nullopt;
    return forTextMode(CarregaColunasLayout(bankLayout.left, options.ckCanhoto));
}

bool AmountWordsOnCheque::place(ChequeTexts &texts) const
{
    // The texts change only when the split succeeds; on failure they keep whatever lines they
    // already held.
    const std::optional<AmountLines> lines = m_split(texts.amountInWords);
    if (lines)
        texts.setAmountLines(*lines);
    return lines.has_value();
}

QString AmountWordsOnCheque::refusal(const ChequeTexts &texts) const
{
    // The refusal quotes the whole words, so the clerk sees what would have been cut, and uses
    // CRLF breaks between its parts.
    return QStringLiteral("O valor por extenso do cheque de R$ %1 não cabe inteiro %2:\r\n%3\r\n\r\n"
                          "No cheque vale o valor por extenso, e ele não pode sair incompleto: nada foi impresso. %4")
        .arg(texts.amount.format(), m_where, texts.amountInWords, m_remedy);
}

QString AmountWordsOnCheque::warning(const ChequeTexts &texts) const
{
    // Unlike refusal, the warning leaves the words out, since the preview already shows them.
    return QStringLiteral("Atenção: o valor por extenso de R$ %1 não cabe inteiro %2, e o cheque não será impresso "
                          "assim. %3")
        .arg(texts.amount.format(), m_where, m_remedy);
}

} // namespace kivo
