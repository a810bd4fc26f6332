#pragma once

#include <QStringList>

namespace kivo {

// What the program's command line asks the issuing screen to load, after "ok":
// "BAIXA <order>" lists the order's cheque lines, "TRANSF <transfer>" and "RECEITA <entry>"
// load that document. Any other word loads nothing; one of these opens the issuing screen
// even without a document.
struct CommandLineLoad {
    enum class Kind { Nothing, OrderLines, Transfer, RevenueEntry };

    Kind kind = Kind::Nothing;
    QString document;

    static CommandLineLoad parse(const QStringList &arguments);
    bool loadsDocument() const { return kind != Kind::Nothing && !document.isEmpty(); }
    // The order or entry as a whole number; a ConversionError that names it otherwise.
    int number() const;
};

} // namespace kivo
