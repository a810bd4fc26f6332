/*
 * Builds the preview of a cheque from fields still being edited. reportRow turns whatever parses
 * into the report's p-fields. build then renders the report the chosen printer would use, after
 * judging the amount in words with the same AmountWordsOnCheque rule as the print. The warnings it
 * gathers are joined by Preview::warning into the single text shown beside the preview.
 */
#include "ChequePreviewModel.h"

#include "AmountWordsOnCheque.h"
#include "ChequeComposition.h"
#include "ChequeReportPrints.h"
#include "CutTextCheck.h"
#include "DateText.h"
#include "Error.h"
#include "Money.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"
#include "protocols/ChequeFaceLimits.h"

namespace kivo {

namespace {

// The amount and its words in the usual wrap, when the value can be read.
std::optional<ChequeTexts> amountTexts(const ChequeData &data)
{
    // Both Money::parse and the words are inside the try, so an unreadable value yields no texts
    // at all rather than partial ones.
    try {
        ChequeTexts texts;
        texts.amount = Money::parse(data.amountText);
        TEvExtenso extenso;
        extenso.setValue(texts.amount.toDouble());
        texts.amountInWords = Maiusculas(extenso.text());
        // This is the usual wrap; build replaces these lines with the chosen printer's own lines
        // when they fit.
        texts.setAmountLines(amountLines(texts.amountInWords));
        return texts;
    } catch (const ConversionError &) {
        return std::nullopt; // a value still being typed shows no amount
    }
}

} // namespace

QVariantMap ChequePreviewModel::reportRow(const ChequeData &data)
{
    QVariantMap row;
    // When the value cannot be read, pVALOR, pLINHA1 and pLINHA2 are simply absent from the row,
    // and the report prints them blank.
    if (const std::optional<ChequeTexts> texts = amountTexts(data)) {
        row.insert(QStringLiteral("pVALOR"), QStringLiteral("(") + texts->amount.format() + QStringLiteral(")"));
        row.insert(QStringLiteral("pLINHA1"), texts->amountLine1);
        row.insert(QStringLiteral("pLINHA2"), texts->amountLine2);
    }
    try {
        const QDate date = parseDateText(data.dateText);
        row.insert(QStringLiteral("pDATA"), date);
        row.insert(QStringLiteral("pDIA"), date.toString(QStringLiteral("dd")));
        row.insert(QStringLiteral("pMES"), MesPorExtenso(date.month()));
        row.insert(QStringLiteral("pANO"), date.toString(QStringLiteral("yyyy")));
    } catch (const ConversionError &) {
        // Nor does a date still being typed.
    }
    row.insert(QStringLiteral("pFAVORECIDO"), Maiusculas(SemAcentos(data.payee)));
    row.insert(QStringLiteral("pCIDADE"), Maiusculas(SemAcentos(data.city)));
    row.insert(QStringLiteral("pBANCO"), data.bankCode);
    row.insert(QStringLiteral("pAGENCIA"), data.agency);
    row.insert(QStringLiteral("pCONTA"), data.account.trimmed());
    row.insert(QStringLiteral("pCONTA_COMPLETA"), data.fullAccount);
    row.insert(QStringLiteral("pCHEQUE"), chequeNumberOfSource(data));
    row.insert(QStringLiteral("pHISTORICO"), data.history);
    return row;
}

ChequePreviewModel::Preview ChequePreviewModel::build(const ChequeData &data, const PrinterOptions &options,
                                                      const ChequeLayout &layout)
{
    Preview preview;
    QVariantMap row = reportRow(data);
    const std::optional<PrinterKind> kind = options.printerKind;
    const bool laser = kind == PrinterKind::Laser;
    const bool adjusted = options.printsAdjustedReport();
    // The advance in millimetres shifts rel_print only when the adjusted report prints; otherwise
    // the page is drawn at the layout as it stands.
    const int advance = adjusted ? options.linhasRBuilder : 0;
    std::optional<ChequeTexts> texts = amountTexts(data);
    // The personalised layout is the print's to read: the preview judges the words on it then.
    const AmountWordsOnCheque::Printer printer{options, layout, nullptr, nullptr, [] { return std::nullopt; }};
    // A rule and readable texts are both needed; otherwise the row keeps the lines reportRow gave
    // it.
    if (const std::optional<AmountWordsOnCheque> rule = AmountWordsOnCheque::forPrinter(printer, row); rule && texts) {
        // On a fit the row takes the printer's own lines, so the preview shows the words as they
        // will print.
        if (rule->place(*texts)) {
            row.insert(QStringLiteral("pLINHA1"), texts->amountLine1);
            row.insert(QStringLiteral("pLINHA2"), texts->amountLine2);
        } else {
            // On a misfit the row keeps the usual wrap, and only the warning tells that the print
            // will refuse the cheque.
            preview.wordsWarning = rule->warning(*texts);
        }
    }

    preview.reportName = laser ? QStringLiteral("RelatorioAvulso") : QStringLiteral("rel_print");
    // The laser preview uses the built-in design, without the screen's template, while rel_print
    // renders as a single cheque at the bank layout.
    preview.document = laser ? ChequeReportPrints::renderRelatorioAvulso(row, nullptr, nullptr, {})
                             : ChequeReportPrints::renderRelPrint({row}, layout, advance, true, {});
    // Cut fields are measured on this page only when it is the page that prints. Devices are asked
    // through their protocol, and with no kind chosen nothing is checked.
    if (laser || adjusted) {
        preview.cutFields = cutChequeFields(preview.document);
    } else if (kind) {
        if (const QList<CutField> cut = fieldsCutByPrinter(*kind, data); !cut.isEmpty())
            preview.deviceCut = CutTextCheck::deviceCutText(*kind, cut);
    }
    return preview;
}

QString ChequePreviewModel::Preview::warning() const
{
    // The words warning comes first, then the device cut, then the page's cut fields, one per
    // line; with none of them the result is empty.
    QStringList parts;
    if (!wordsWarning.isEmpty())
        parts << wordsWarning;
    if (!deviceCut.isEmpty())
        parts << QStringLiteral("Atenção: ") + deviceCut;
    if (!cutFields.isEmpty())
        parts << QStringLiteral("Atenção: não cabe no cheque, nem no menor tamanho de letra legível, e seria "
                                "impresso cortado: ")
                     + cutFields.join(QStringLiteral(", ")) + u'.';
    return parts.join(u'\n');
}

} // namespace kivo
