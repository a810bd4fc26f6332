/*
 * Checks the leaf report screen's fields in order: account, then book, then period. It returns
 * either the scope to report or the first field to fix, with its message.
 */
#include "LeafReportRequest.h"

#include "ChequeSearch.h"
#include "DateText.h"
#include "Error.h"

namespace kivo {

LeafReportRequest::Result LeafReportRequest::read(bool accountChosen, std::optional<int> bookId, const QString &from,
                                                  const QString &to)
{
    Result result;
    if (!accountChosen) {
        result.invalid = Field::Account;
        result.message = QStringLiteral("Escolha a conta do relatório.");
        return result;
    }
    if (bookId) {
        result.scope.bookId = bookId;
        return result;
    }
    const std::pair<const QString &, Field> ends[] = {{from, Field::From}, {to, Field::To}};
    std::optional<QDate> dates[2];
    for (int i = 0; i < 2; ++i) {
        // A blank end stays open; spaces are removed from the text before it is parsed.
        if (ChequeSearch::isBlankDate(ends[i].first))
            continue;
        try {
            dates[i] = parseDateText(QString(ends[i].first).remove(QLatin1Char(' ')));
        } catch (const ConversionError &error) {
            result.invalid = ends[i].second;
            result.message = error.message();
            return result;
        }
    }
    // From 10/03/2024 and to 01/03/2024 marks To as invalid; two equal dates make a one-day
    // period.
    if (dates[0] && dates[1] && *dates[0] > *dates[1]) {
        result.invalid = Field::To;
        result.message = QStringLiteral("A data final do período é anterior à data inicial.");
        return result;
    }
    result.scope.from = dates[0];
    result.scope.to = dates[1];
    return result;
}

} // namespace kivo
