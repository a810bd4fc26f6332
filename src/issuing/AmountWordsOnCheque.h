#pragma once

#include "AmountLinesFit.h"
#include "ChequeComposition.h"
#include "PrinterKind.h"
#include "matrix/PersonalizedLayout.h"
#include "options/PrinterOptions.h"
#include "protocols/TextModeCheque.h"
#include "report/ChequeLayout.h"
#include "report/ReportDocument.h"

#include <QVariantMap>
#include <functional>
#include <optional>

class QObject;

namespace kivo {

class TdmRelatorios;

// The whole amount in words on the two lines of the printer a cheque goes to, or why it cannot
// go there. In Brazil the words prevail over the figures, so they are never printed short: the
// single cheque, the grouped run and the preview ask this one rule before anything is sent or
// recorded, and the register keeps the lines it gives.
class AmountWordsOnCheque {
public:
    // The printers that write the words themselves: the libraries, the Perto Chek, the Menno.
    static AmountWordsOnCheque forDevice(PrinterKind kind);
    // The text mode of the matrix and slip printers, at the bank's columns.
    static AmountWordsOnCheque forTextMode(const TextModeColumns &columns);
    // The personalised matrix layout: each line from its column to the page's last.
    static AmountWordsOnCheque forPersonalised(const PersonalizedLayout &layout);
    // A page report, measured on its page rendered from amountLinesProbe; `remedy` says where
    // its lines are made longer.
    static AmountWordsOnCheque forPage(const ReportDocument &probe, const QString &remedy);

    // Remedies of the two cheque reports.
    static QString laserRemedy();
    static QString bankLayoutRemedy();

    // Where a cheque goes: the printer and its options, and the layouts it is laid out by.
    struct Printer {
        PrinterOptions options;
        std::optional<ChequeLayout> bankLayout; // LAYOUT_CHEQUE; nothing when the bank has none
        QObject *screen = nullptr;              // the page report's template, when a module keeps
        TdmRelatorios *reports = nullptr;       // them; the built-in design otherwise
        std::function<std::optional<PersonalizedLayout>()> personalisedLayout;
    };
    // The rule of that printer for a cheque whose report row is `row` (its other fields take
    // their room on the page). Nothing when the printer's own path refuses the cheque first and
    // says why: a matrix without the bank's layout, a personalised print without its layout.
    static std::optional<AmountWordsOnCheque> forPrinter(const Printer &printer, const QVariantMap &row);

    // Puts the whole words on the texts' two lines; false, the texts left as they are, when
    // they do not fit.
    bool place(ChequeTexts &texts) const;
    // Why the words do not fit and what to do: told instead of printing.
    QString refusal(const ChequeTexts &texts) const;
    // The same, beside the preview, before the clerk prints.
    QString warning(const ChequeTexts &texts) const;

private:
    using Split = std::function<std::optional<AmountLines>(const QString &words)>;
    AmountWordsOnCheque(Split split, QString where, QString remedy);

    Split m_split;
    QString m_where;  // which lines the words do not fit
    QString m_remedy; // what the clerk can do about it
};

} // namespace kivo
