#pragma once

#include "PrinterOptions.h"

#include <QString>

namespace kivo {

// The printer choice and options kept in the station file ParamCheque.ini, section [Cheque]:
// read when the issuing screen is shown, written when it closes. A missing file reads as a
// file without keys; other keys and sections of the file are left as they are.
class PrinterOptionsFile {
public:
    static constexpr const char *Section = "Cheque";

    explicit PrinterOptionsFile(QString path) : m_path(std::move(path)) {}

    // The screen's options as the file restores them; keys the file lacks leave or reset
    // each control as the screen does.
    PrinterOptions restore(PrinterOptions options = {}) const;

    // Writes the keys the screen writes at close (the matrix options only while the matrix
    // printer is chosen; "LinhasMat" and "LinhasAntes" are written and never read back).
    void save(const PrinterOptions &options) const;

private:
    QString m_path;
};

} // namespace kivo
