#pragma once

#include "ChequeData.h"
#include "PrinterKind.h"

#include <QString>
#include <optional>

namespace kivo {

// The printer choice and the option controls of the issuing screen, named after the
// controls. Defaults are the screen's design-time state.
struct PrinterOptions {
    std::optional<PrinterKind> printerKind; // the checked printer button; none at first

    bool ckNegrito = true;    // "Negrito"
    bool ckCanhoto = true;    // "Com Canhoto"
    bool chVer = false;       // "Visualizar Cheque" (hidden)
    bool chPer = true;        // "Imprimir (rdprint)"
    bool chVis = true;        // "Visualizar"
    bool ckFormulario = true; // "Em Formulário (print)"
    bool cheqLayout = false;  // "Ajustar Layout (rbuilder)"
    int linhasPrint = 0;      // "Linhas de Avanço:" of the continuous form
    int linhasRBuilder = 0;   // "Linhas de Avanço:" of the adjusted layout

    int RGPerto_Check = -1;        // Perto Chek mode, item 0..3; -1 none chosen
    int RgPortaSerial = 0;         // "COM1".."COM6" as item 0..5; -1 none chosen
    QString cboLPT = QStringLiteral("LPT1");
    int cboData = 0;               // Bematech date format item; -1 none chosen

    bool opt128 = false; // ":4800,N,8,1"
    bool opt64 = false;  // ":9600,N,8,1"
    bool opt24 = false;  // ":2400,N,8,1"
    bool opt501 = true;
    bool opt502 = false;
    bool optPertoCOM = true;
    bool optPertoLPT = false;

    std::optional<SourceKind> documentMode = SourceKind::Commitment; // the checked mode button
    int formsLF = 4; // line feeds per cheque form

    // "COM1".."COM6" of RgPortaSerial, and its number 1..6 ("COM1" when none is chosen).
    QString serialPortName() const;
    int serialPortNumber() const;

    // The matrix and slip printers print through the page report "rel_print" at the bank's
    // layout when "Ajustar Layout (rbuilder)" is checked.
    bool printsAdjustedReport() const;
};

} // namespace kivo
