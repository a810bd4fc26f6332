#pragma once

#include "ChequeComposition.h"
#include "OrderLineKey.h"
#include "options/PrinterOptions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kivo {

// One marked row of the payment-order queue, with the keys of the order lines it sums.
struct QueueRow {
    int position = 0;   // in the queue
    QueueCheque cheque; // its fullAccount is looked up by the run
    QList<OrderLineKey> lines;
};

// The queue panel as the print command finds it.
struct QueueRequest {
    bool shown = false;   // while it is shown it prints, and never the cheque behind it
    bool hasRows = false;
    QString firstBank;    // BANCO of its first row: the layout every row prints with
    QList<QueueRow> marked;

    // Shown with rows, none of them marked.
    bool noneMarked() const { return shown && hasRows && marked.isEmpty(); }
};

// The source document a cheque pays, as the screen identifies it.
struct DocumentRequest {
    std::optional<SourceKind> kind; // the checked mode; none when no mode is chosen
    // Payment-order mode: the key (ORDPG, CHEQORD) of the line loaded, which the print writes
    // its number back to.
    std::optional<OrderLineKey> orderLine;
    bool orderFieldsShown = false; // the payment order's fields are on the screen
    // The order (ORDPG) of the line chosen in the list of an order's lines, when it is shown.
    std::optional<int> listedOrder;
};

// What the print, queue and copy commands print: everything they read of the screen, read by
// the screen in one place.
struct PrintRequest {
    ChequeData cheque; // the texts as typed
    DocumentRequest document;
    PrinterOptions options;
    int parallelPortItem = 0;   // the item of the "LPT:" list
    QString chequeDataSetting;  // "S": account, agency and cheque number are mandatory
    QueueRequest queue;

    // The chosen kind; a screen with none prints as the Bematech does.
    PrinterKind printer() const { return options.printerKind.value_or(PrinterKind::Bematech); }
};

// A cheque whose amount and date were read once. Its amount and date texts are written back
// from those values, so that every device and report formats the same amount, whatever way the
// clerk typed it ("1234" is R$ 1.234,00 everywhere).
struct ParsedCheque {
    ChequeData data;
    Money amount;
    QDate date;

    // Throws ConversionError when the amount (read first) or the date is not valid.
    static ParsedCheque parse(const ChequeData &typed);
};

} // namespace kivo
