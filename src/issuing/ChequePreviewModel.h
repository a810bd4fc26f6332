#pragma once

#include "ChequeData.h"
#include "options/PrinterOptions.h"
#include "report/ChequeLayout.h"
#include "report/ReportDocument.h"

#include <QVariantMap>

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
        // The amount in words does not fit whole on the chosen printer's lines: why, and what
        // to do (the print refuses the cheque).
        QString wordsWarning;
        // Fields the page prints cut even at the smallest legible size (cutChequeFields), or
        // that the chosen device's protocol cuts (CutTextCheck::deviceCutText).
        QStringList cutFields;
        QString deviceCut;

        // What the clerk is warned of beside the preview; empty when the cheque prints whole.
        QString warning() const;
    };

    // The amount lines are those the chosen printer prints; the words are judged against its
    // lines as the print command judges them, except on the personalised matrix layout, which
    // the print reads from the database. Cut fields are told for the printers that print this
    // very page (the page printer and the adjusted report) and for the devices whose protocol
    // cuts them.
    static Preview build(const ChequeData &data, const PrinterOptions &options, const ChequeLayout &layout);

    // The cheque's row of the cheque reports (pVALOR, pLINHA1, ...), from what can be read,
    // with the words in the usual wrap.
    static QVariantMap reportRow(const ChequeData &data);
};

} // namespace kivo
