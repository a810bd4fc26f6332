#pragma once

#include <QStringList>

namespace kivo {

// The main window's reading of the command line "ok [mode] [document key]": only the
// suite's accounts module starts the program, with "ok" first; a mode that issues for a
// document opens the issuing screen at once.
struct StartArguments {
    bool startedBySuite = false;
    bool opensIssuingScreen = false; // BAIXA, TRANSF or RECEITA
    bool forPaymentOrder = false;    // BAIXA: the Bematech port opens without announcing it

    static StartArguments read(const QStringList &arguments);
};

} // namespace kivo
