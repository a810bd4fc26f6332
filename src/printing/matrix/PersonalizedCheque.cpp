/*
 * Prints a cheque on the matrix printer at the positions of a bank's personalised layout.
 * IMPRIMIR_PERSONALIZADO checks for a bank and asks the finder for its layout, prompting and
 * returning early when either is missing. It then builds every text, opens a MatrixJob on the
 * layout's page, prints each field at its line and column, and hands the closed page to the sink.
 */
#include "PersonalizedCheque.h"

#include "ChequeData.h"
#include "MatrixJob.h"
#include "MatrixSink.h"
#include "PersonalizedTexts.h"
#include "TextRoutines.h"
#include "context/Prompt.h"
#include "options/PrinterOptions.h"
#include "protocols/CopyTextParts.h"

namespace kivo {

namespace {
// Day, month name and year come from the characters of the typed date, each printed only
// when its characters are not blank.
struct DateParts {
    QString day;
    QString month;
    QString year;
};

DateParts datePartsOf(const QString &dateText)
{
    DateParts parts;
    // The date is read by character position: characters 0-1 are the day, 3-4 the month and 6-9
    // the year. A shorter text gives empty parts, which printIfNotBlank skips.
    parts.day = dateText.mid(0, 2);
    const QString month = dateText.mid(3, 2);
    // MesPorExtenso is only called when the month characters hold something. Its number comes from
    // toInt, which gives 0 for non-digits.
    if (!month.trimmed().isEmpty())
        parts.month = MesPorExtenso(month.trimmed().toInt());
    parts.year = dateText.mid(6, 4);
    return parts;
}

void printIfNotBlank(MatrixJob &job, int line, int column, const QString &text)
{
    if (!text.trimmed().isEmpty())
        job.print(line, column, text);
}
} // namespace

PersonalizedOutcome IMPRIMIR_PERSONALIZADO(const ChequeData &data, const PrinterOptions &options,
                                           const PersonalizedLayoutFinder &findLayout, Prompt &prompt,
                                           MatrixSink &sink)
{
    if (data.bankCode.isEmpty()) {
        prompt.show(QStringLiteral("ATENÇÃO"), QStringLiteral("Informe um Banco..,"), PromptIcon::Information);
        return PersonalizedOutcome::MissingBank;
    }
    const std::optional<PersonalizedLayout> layout = findLayout(data.bankCode);
    if (!layout) {
        prompt.show(QStringLiteral("ATENÇÃO"),
                    QStringLiteral("Nenhum Layout Encontrado Para o Banco :") + data.bankCode
                        + QStringLiteral(", Acesse o Menu Configuração>> Impressão Matricial Persolizada"),
                    PromptIcon::Information);
        return PersonalizedOutcome::MissingLayout;
    }

    // Everything that can fail is worked out before the job opens.
    const QString value = framedAmount(Money::parse(data.amountText));
    // The words wrap at narrowAmountLine. Everything past the first wrapped line goes onto the
    // second, so the VL2 position needs room for it.
    const AmountLines words = personalizedAmountLines(amountInWords(data.amountText), narrowAmountLine);
    const DateParts date = datePartsOf(data.dateText);

    const PersonalizedLayout &row = *layout;
    MatrixJob job(row.pageFormat(), prompt);
    // Unlike the date parts, the amount, words, payee and city are printed even when blank.
    job.print(row.VLA, row.VLB, value);
    job.print(row.VL1A, row.VL1B, words.line1);
    job.print(row.VL2A, row.VL2B, words.line2);
    job.print(row.FAVORA, row.FAVORB, RemoveAcentos(data.payee));
    job.print(row.CIDADEA, row.CIDADEB, RemoveAcentos(data.city));
    printIfNotBlank(job, row.DIAA, row.DIAB, date.day);
    printIfNotBlank(job, row.MESA, row.MESB, date.month);
    printIfNotBlank(job, row.ANOA, row.ANOB, date.year);
    // Whether to preview follows chVis. Only a Sent result counts as Printed; any other result is
    // reported as Cancelled.
    const JobResult result = sink.deliver(job.close(), {options.chVis, QStringLiteral("Visualizar Impressão"),
                                                        MatrixDelivery::Route::SystemPrinter});
    return result == JobResult::Sent ? PersonalizedOutcome::Printed : PersonalizedOutcome::Cancelled;
}

} // namespace kivo
