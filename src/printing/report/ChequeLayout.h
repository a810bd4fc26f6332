#pragma once

#include "AmountLinesFit.h"

#include <QString>
#include <QVariantMap>
#include <array>

namespace kivo {

namespace fb {
class Attachment;
}

struct ReportTemplate;
struct ReportDocument;

// The page layout of a bank's cheque (LAYOUT_CHEQUE), in millimetres. Index 0..6 of the
// arrays are the pairs 1..7: amount, words line 1, payee (and words line 2's left),
// city, day, month, year.
struct ChequeLayout {
    std::array<double, 7> top{};
    std::array<double, 7> left{};
    double wordsLineSpacing = 5; // ESPACAOEXTENSO
    double pageHeight = 69;      // PAGEH
    double pageWidth = 176;      // PAGEW

    // The bank's row, nulls read as the defaults above. A bank without a row gets every
    // position and the line spacing 0, and the default page, so the page stays printable.
    static ChequeLayout read(fb::Attachment &attachment, const QString &bankCode);
};

// rel_printBeforePrint: places the cheque report's elements at the bank's positions,
// `advanceMm` ("Linhas de Avanço") added to every top, and sizes the paper. The cheque's
// texts are kept whole (keepChequeTextsWhole).
void placeChequeElements(ReportTemplate &design, const ChequeLayout &layout, int advanceMm);

// Marks every field of a cheque report that prints the value, the amount lines, the payee,
// the city or the date so that it is never cut (ReportElement::fitText), whatever template
// the design came from: run it before printing a stored template of the cheque.
void keepChequeTextsWhole(ReportTemplate &design);

// The cheque's fields that a rendered cheque prints cut (RenderedItem::cut), named as the
// screen names them ("Favorecido", "Cidade", ...), each once, over every page.
QStringList cutChequeFields(const ReportDocument &document);

// The room a cheque report gives the amount in words, measured on its page: render the
// cheque's row with both amount lines longer than any amount's words (amountLinesProbe),
// and each line is cut from its own place where even the smallest legible size ends
// (amountLinesRoom). Words that fit that room never start before their place, where the
// cheque form prints its own text. A line the design does not print has no room.
QVariantMap amountLinesProbe(QVariantMap row);
AmountLinesRoom amountLinesRoom(const ReportDocument &probe);

} // namespace kivo
