#include "ChequePreviewModel.h"

#include "ChequeComposition.h"
#include "DateText.h"
#include "Error.h"
#include "Money.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"
#include "report/BuiltInReports.h"
#include "report/ReportData.h"
#include "report/ReportRenderer.h"

namespace kivo {

QVariantMap ChequePreviewModel::reportRow(const ChequeData &data, QStringList *allWordLines)
{
    QVariantMap row;
    try {
        const Money amount = Money::parse(data.amountText);
        TEvExtenso extenso;
        extenso.setValue(amount.toDouble());
        const QStringList lines = wrapWords(Maiusculas(extenso.text()), narrowAmountLine);
        row.insert(QStringLiteral("pVALOR"), QStringLiteral("(") + amount.format() + QStringLiteral(")"));
        row.insert(QStringLiteral("pLINHA1"), lines.value(0));
        row.insert(QStringLiteral("pLINHA2"), lines.value(1));
        if (allWordLines)
            *allWordLines = lines;
    } catch (const ConversionError &) {
        // A value still being typed shows no amount.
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

ChequePreviewModel::Preview ChequePreviewModel::build(const ChequeData &data, std::optional<PrinterKind> kind,
                                                      const ChequeLayout &layout, std::optional<int> reportAdvanceMm)
{
    Preview preview;
    QStringList wordLines;
    const QVariantMap row = reportRow(data, &wordLines);
    if (wordLines.size() > 2) {
        preview.wordsOverflow = true;
        preview.droppedWords = wordLines.mid(2).join(u' ');
    }

    preview.reportName = kind == PrinterKind::Laser ? QStringLiteral("RelatorioAvulso") : QStringLiteral("rel_print");
    ReportTemplate design = BuiltInReports::design(preview.reportName);
    if (kind != PrinterKind::Laser)
        placeChequeElements(design, layout, reportAdvanceMm.value_or(0));
    design.pageLimit = 1;
    ReportData reportData;
    reportData.set(BuiltInReports::chequePipeline, {row});
    preview.document = ReportRenderer(design, reportData, QDateTime()).render();
    if (kind == PrinterKind::Laser || reportAdvanceMm)
        preview.cutFields = cutChequeFields(preview.document);
    return preview;
}

QString ChequePreviewModel::Preview::warning() const
{
    QStringList parts;
    if (wordsOverflow)
        parts << QStringLiteral("Atenção: o valor por extenso não cabe nas duas linhas do cheque. Não seria impresso: ")
                     + droppedWords;
    if (!cutFields.isEmpty())
        parts << QStringLiteral("Atenção: não cabe no cheque, nem no menor tamanho de letra legível, e seria "
                                "impresso cortado: ")
                     + cutFields.join(QStringLiteral(", ")) + u'.';
    return parts.join(u'\n');
}

} // namespace kivo
