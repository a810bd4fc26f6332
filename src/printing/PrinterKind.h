#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kivo {

// The ten kinds of printer a cheque can go to.
enum class PrinterKind {
    Matricial,
    Bematech,
    Laser,
    PertoChek,
    Sotomaq,
    Chronos,
    Elgin,
    Shalter,
    Slip,
    Menno,
};

struct PrinterKindInfo {
    PrinterKind kind;
    const char *radioButton;   // objectName of the issuing screen's option button
    const char *caption;       // text of that button (UTF-8)
    const char *stationValue;  // value of the station key "ImpPadrao"
    const char *storedText;    // CHEQUE_CONTROLE.IMPRESSORA
};

const std::array<PrinterKindInfo, 10> &printerKinds();
const PrinterKindInfo &printerKindInfo(PrinterKind kind);

// The kind named by the station key "ImpPadrao"; compared exactly, as the key is written.
std::optional<PrinterKind> printerKindFromStationValue(const QString &value);

} // namespace kivo
