#pragma once

#include "AmountLinesFit.h"
#include "ChequeData.h"
#include "PrinterKind.h"

#include <QList>
#include <QString>
#include <optional>

namespace kivo {

// What the printers that fill the cheque face themselves cannot take whole.

// A text the printer's protocol cuts: the field as the screen names it, the characters the
// printer takes, and what it prints.
struct CutField {
    QString caption; // "Favorecido", "Cidade"
    int width = 0;
    QString printed;

    friend bool operator==(const CutField &, const CutField &) = default;
};

// The fields this printer kind would print cut for the cheque, by the widths its own protocol
// sends. The libraries, the text mode and the personalised layout take the texts whole; the
// page reports are measured on their page (cutChequeFields).
QList<CutField> fieldsCutByPrinter(PrinterKind kind, const ChequeData &data);

// The two lines on which a printer that writes the amount in words by itself prints them;
// nothing for the printers whose lines the program fills (matrix, slip, page).
//
// Their makers publish no width for these lines: the program sends only the value. The lines
// are those of the standard cheque form, the first after its printed "a quantia de", the
// second under it across the form, as long as the payee's line. At ten characters an inch,
// the text mode's pitch on the same form, they hold 54 and 60 characters (the text mode's own
// columns for the usual layout give the same: 64 − 10 and 65 − 5). A printer whose protocol
// takes fewer characters for the payee's line (the Perto Chek, 50) is taken to print its
// words lines no longer either, the first shorter in the same proportion.
std::optional<AmountLinesRoom> deviceAmountLinesRoom(PrinterKind kind);

// The printer kind's caption as the clerk knows it ("PertoChek", "ImpreCheq (ELGIN)").
QString printerCaption(PrinterKind kind);

} // namespace kivo
