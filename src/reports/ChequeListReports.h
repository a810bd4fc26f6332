#pragma once

#include "ChequeSearch.h"
#include "report/ReportTemplate.h"

#include <QList>
#include <QVariantMap>

namespace kivo {

class CachedTable;
class TDM;

// The two reports of the printed-cheques list: the list grouped by bank (and account) with
// its totals, and one copy block per listed cheque.
class ChequeListReports {
public:
    // The rows of the list, read by both reports.
    static inline const QString pipeline = QStringLiteral("Cheques");

    static ReportTemplate listDesign();
    // The issuing screen's copy, moved down to leave room between blocks, with a line
    // under each block.
    static ReportTemplate copyDesign();

    // Fills the page header of the list (entity and filter line) and keeps the account
    // group only when the list is grouped by bank and account.
    static void prepareList(ReportTemplate &design, const QString &entity, const QString &filterLine, bool byAccount);

    // What the search was, for the list's header: each period searched ("Periodo de " the
    // recording dates, "Data no cheque de " the dates written on the cheque), the text
    // filter's column and value, the payee inconsistencies; "Todos os cheques impressos"
    // for a search without any. An empty period is never shown.
    static QString filterLine(const ChequeSearchFilter &filter);

    // One map per row of the list, in its order: every column of the register row, the
    // bank's name and DATANOCHEQUE; VALOR in exact cents.
    static QList<QVariantMap> rows(const CachedTable &list, TDM &dm);
};

} // namespace kivo
