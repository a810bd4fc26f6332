#pragma once

#include "ChequeData.h"
#include "PrinterKind.h"
#include "report/ChequeLayout.h"
#include "report/ReportDocument.h"

#include <QVariantMap>
#include <optional>

namespace kivo {

// The cheque as the chosen printer kind will print it, for the preview beside the fields:
// the page report for the page printer, the adjusted matrix report at the bank's layout
// for the matrix and slip printers, and the cheque fields at the bank's layout places for
// the printers that lay out the cheque themselves. Fields that cannot be read yet (a value
// or date being typed) are left blank. Nothing here prints or stores anything.
class ChequePreviewModel {
public:
    struct Preview {
        ReportDocument document;
        QString reportName;
        // The amount in words needs more than the two printed lines: the rest is not printed.
        bool wordsOverflow = false;
        QString droppedWords;
        // Fields too long to print whole even at the smallest legible size (cutChequeFields).
        QStringList cutFields;

        // What the clerk is warned of beside the preview; empty when the cheque prints whole.
        QString warning() const;
    };

    // `reportAdvanceMm` is "Linhas de Avanço" when a matrix or slip printer prints through the
    // adjusted report; nothing when it prints otherwise. Cut fields are told only for the
    // printers that print this very page: the page printer and the adjusted report.
    static Preview build(const ChequeData &data, std::optional<PrinterKind> kind, const ChequeLayout &layout,
                         std::optional<int> reportAdvanceMm);

    // The cheque's row of the cheque reports (pVALOR, pLINHA1, ...), from what can be read.
    static QVariantMap reportRow(const ChequeData &data, QStringList *allWordLines = nullptr);
};

} // namespace kivo
