#pragma once

#include "ControlStates.h"
#include "PrinterKind.h"

#include <optional>

namespace kivo {

// What choosing a printer kind, a matrix sub-mode or the Perto Chek port does to the other
// option controls of the issuing screen.
//
// The snapshot holds the option controls by name (controls()), the ten printer buttons
// (checked), "ordemcheck" (the payment-order mode) and the radio groups' items.
class PrinterChoiceRules {
public:
    // Every control the rules read or change.
    static const QStringList &controls();

    // The printer button's click: the enabling table, then for the matrix its checked
    // sub-modes and btnOrdemMais, for the Perto Chek the handler of its checked port.
    static void choosePrinter(ControlStates &states, PrinterKind kind);

    // Matrix sub-modes; each acts only while the matrix printer is checked and follows
    // the check box's state (ticked or unticked).
    static void chPerClick(ControlStates &states);
    static void ckFormularioClick(ControlStates &states);
    static void cheqLayoutClick(ControlStates &states);

    // Perto Chek port; each acts only while its own button is checked.
    static void optPertoCOMClick(ControlStates &states);
    static void optPertoLPTClick(ControlStates &states);

    // Creation: a checked Perto Chek enables its operation group with the first item chosen.
    static void formCreate(ControlStates &states);
    // After the station file was read: bold only for the matrix, "Visualizar Cheque" only
    // for the Bematech.
    static void afterRestore(ControlStates &states);
    // Show: the handler of the checked printer (the Menno's is not run), then the handlers
    // of the checked matrix sub-modes.
    static void formShow(ControlStates &states);
    // The payment-order mode button: "Selecionar Mais Ordens" only with the matrix printer
    // and "Ajustar Layout (rbuilder)".
    static void paymentOrderModeChosen(ControlStates &states);

    // The checked printer kind of the snapshot, in the order of the buttons.
    static std::optional<PrinterKind> checkedPrinter(const ControlStates &states);
};

} // namespace kivo
