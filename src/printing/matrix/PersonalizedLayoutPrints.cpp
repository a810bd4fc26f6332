/*
 * Builds the two prints of the personalised layouts screen. Each is a MatrixJob that is closed and
 * sent to the sink with preview on. The test cheque fills every field of the layout with sample
 * texts, 1.000,00 in words and today's date from the Clock, including the full date at
 * DATAA/DATAB, which the real cheque does not print. The guide page ignores any layout and draws
 * rulers, a framed grid and line numbers on a fixed page.
 */
#include "PersonalizedLayoutPrints.h"

#include "MatrixJob.h"
#include "MatrixSink.h"
#include "PersonalizedTexts.h"
#include "TEvExtenso.h"
#include "TextRoutines.h"
#include "context/Clock.h"
#include "context/Prompt.h"

namespace kivo {

namespace {
const QString PreviewCaption = QStringLiteral("Visualizar Impressão");
// The test cheque's words box holds about 57 characters a line.
constexpr int TestChequeWordsWidth = 57;
// 100000 cents is 1.000,00, the sample amount.
const Money TestChequeAmount = Money::fromCents(100000);

void deliver(MatrixJob &job, MatrixSink &sink)
{
    // The sink's JobResult is dropped, so neither print reports whether the preview was printed.
    sink.deliver(job.close(), {true, PreviewCaption, MatrixDelivery::Route::SystemPrinter});
}
} // namespace

bool printPersonalizedTestCheque(const std::optional<PersonalizedLayout> &layout, const Clock &clock,
                                 Prompt &prompt, MatrixSink &sink)
{
    if (!layout) {
        prompt.show(QStringLiteral("ATENÇÃO"), QStringLiteral("Selecione Um Layout Antes de Imprimir"),
                    PromptIcon::Information);
        return false;
    }
    TEvExtenso extenso;
    extenso.setValue(TestChequeAmount.toDouble());
    const AmountLines words =
        personalizedAmountLines(Maiusculas(extenso.text()), TestChequeWordsWidth);
    // The date is read once, so day, month, year and full date all come from the same day.
    const QDate today = clock.today();

    const PersonalizedLayout &row = *layout;
    MatrixJob job(row.pageFormat(), prompt);
    job.print(row.VLA, row.VLB, framedAmount(TestChequeAmount));
    job.print(row.VL1A, row.VL1B, words.line1);
    job.print(row.VL2A, row.VL2B, words.line2);
    job.print(row.FAVORA, row.FAVORB, QStringLiteral("NOME DO FAVORECIDO"));
    job.print(row.CIDADEA, row.CIDADEB, QStringLiteral("CIDADE"));
    job.print(row.DIAA, row.DIAB, today.toString(QStringLiteral("dd")));
    job.print(row.MESA, row.MESB, plainLongMonthName(today.month()));
    job.print(row.ANOA, row.ANOB, today.toString(QStringLiteral("yyyy")));
    job.print(row.DATAA, row.DATAB, today.toString(QStringLiteral("dd/MM/yyyy")));
    deliver(job, sink);
    return true;
}

void printPersonalizedGuidePage(Prompt &prompt, MatrixSink &sink)
{
    // Eighty digits, 1 to 0 repeated, so the digit under any character is its column's last digit:
    // column 37 shows 7.
    const QString ruler = QStringLiteral("1234567890").repeated(8);
    // 80 characters with '+' at column 1 and at columns 10, 20 .. 80, so the grid lines up with
    // the ruler's tens.
    const QString frame = QStringLiteral("+--------") + QStringLiteral("+---------").repeated(7) + u'+';
    const QString middleFrame = QStringLiteral("+--------") + QStringLiteral("+---------").repeated(4)
        + QStringLiteral("|---------") + QStringLiteral("+---------").repeated(2) + u'+';
    // The bars stand at the same columns as the frame's '+' signs, with blanks between.
    const QString bars = QStringLiteral("|        ") + QStringLiteral("|         ").repeated(7) + u'|';

    MatrixJob job({6, 18, 80, MatrixPitch::Cpi10}, prompt);
    job.print(2, 1, ruler);
    // The tens digit is printed at its own column: "3" at column 30, so column 37 is found as the
    // ruler's 7 after that mark.
    for (int tens = 1; tens <= 8; ++tens)
        job.print(1, tens * 10, QString::number(tens));
    job.print(1, 4, QStringLiteral("01"));
    // The ruler and tens are repeated near the foot so that columns can also be read at the bottom
    // of the page.
    job.print(17, 1, ruler);
    for (int tens = 1; tens <= 8; ++tens)
        job.print(16, tens * 10, QString::number(tens));
    job.print(3, 1, frame);
    for (int line = 4; line <= 8; ++line)
        job.print(line, 1, bars);
    job.print(9, 1, middleFrame);
    for (int line = 10; line <= 15; ++line)
        job.print(line, 1, bars);
    job.print(16, 1, frame);
    // The line numbers go on top of the frame: drawn before it, its bars and dashes would
    // blank them, and the page could no longer be used to count lines.
    for (int line = 3; line <= 16; ++line)
        job.print(line, 4, QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')));
    deliver(job, sink);
}

} // namespace kivo
