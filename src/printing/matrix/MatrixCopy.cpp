#include "MatrixCopy.h"

#include "ChequeComposition.h"
#include "MatrixJob.h"
#include "MatrixSink.h"
#include "PersonalizedTexts.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"
#include "options/PrinterOptions.h"
#include "protocols/CopyTextParts.h"

namespace kivo {

namespace {
constexpr MatrixPageFormat CopyPage{6, 18, 77, MatrixPitch::Cpi20};
constexpr int HistoryLines = 10;

MatrixStyle styleOf(const PrinterOptions &options)
{
    return options.ckNegrito ? MatrixStyle::Bold : MatrixStyle::Normal;
}

void deliver(MatrixJob &job, MatrixSink &sink)
{
    sink.deliver(job.close(), {true, QStringLiteral("Rdprint Preview"), MatrixDelivery::Route::Port});
}

QString agencyText(const QString &agency)
{
    // A blank or all-space agency prints ten zeros; any other agency keeps its first ten
    // characters, untrimmed.
    return agency.trimmed().isEmpty() ? QStringLiteral("0000000000") : agency.left(10);
}
} // namespace

void printMatrixCopy(const ChequeData &data, const PrinterOptions &options, Prompt &prompt, MatrixSink &sink)
{
    TEvExtenso words;
    words.setValue(Money::parse(data.amountText).toDouble());
    // The amount in words is wrapped in parentheses and cut to 77 characters, the full page width.
    const QString amount = (u'(' + RemoveAcentos(words.text()) + u')').left(77);
    const QString payee = QStringLiteral("Favorecido: ") + RemoveAcentos(data.payee.left(61));
    // dateText is read at fixed positions: its first two characters give the day and the four from
    // the seventh on give the year. The month name comes from chequeDate instead.
    const QString place = data.city.left(15) + QStringLiteral(" - ") + data.dateText.left(2) + QStringLiteral(" de ")
        + plainLongMonthName(chequeDate(data).month()) + QStringLiteral(" de ") + data.dateText.mid(6, 4);

    const MatrixStyle style = styleOf(options);
    MatrixJob job(CopyPage, prompt);
    job.print(1, 1, QStringLiteral("Banco:") + data.bankCode, style);
    job.print(1, 11, QStringLiteral("Agencia:") + agencyText(data.agency), style);
    job.print(1, 31, QStringLiteral("Conta:") + data.account.left(12), style);
    job.print(1, 50, QStringLiteral("N Cheque:") + chequeNumberOfSource(data), style);
    job.print(2, 50, QStringLiteral("Valor:R$ ") + data.amountText.left(13), style);
    job.print(4, 1, amount, style);
    job.print(5, 1, payee, style);
    job.print(6, 1, place, style);
    for (int n = 1; n <= HistoryLines; ++n)
        job.print(7 + n, 1, historyLine(data, n), style);
    deliver(job, sink);
}

void printMatrixHistory(const ChequeData &data, const PrinterOptions &options, Prompt &prompt, MatrixSink &sink)
{
    const MatrixStyle style = styleOf(options);
    MatrixJob job(CopyPage, prompt);
    for (int n = 1; n <= HistoryLines; ++n)
        job.print(1 + n, 1, historyLine(data, n), style);
    deliver(job, sink);
}

} // namespace kivo
