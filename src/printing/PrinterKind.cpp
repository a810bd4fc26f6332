/*
 * Holds the single table of printer kinds, built once on first use. It is read by position for a
 * given kind and searched by the station key's text.
 */
#include "PrinterKind.h"

namespace kivo {

const std::array<PrinterKindInfo, 10> &printerKinds()
{
    // Rows must follow the PrinterKind enumerators in order, because printerKindInfo indexes by
    // the enumerator's number: Slip, the ninth enumerator (8), reads row 8.
    static const std::array<PrinterKindInfo, 10> kinds = {{
        {PrinterKind::Matricial, "ckMatricial", "Matricial", "Matricial", "MATRICIAL"},
        {PrinterKind::Bematech, "ckBematech", "Bematech DP20", "Bematech", "BEMATECH"},
        {PrinterKind::Laser, "ckLaser", "Laser/Jato de Tinta", "Laser", "LASER/JATO TINTA"},
        {PrinterKind::PertoChek, "RBPerto_Chek", "PertoChek", "PertoCheck", "PERTO CHECK"},
        {PrinterKind::Sotomaq, "CkSotomaq", "Sotomaq (Chronos)", "Sotomaq", "SOTOMAQ"},
        {PrinterKind::Chronos, "CkChronos", "Chronos", "Chronos", "CHRONOS"},
        {PrinterKind::Elgin, "ckELGIN", "ImpreCheq (ELGIN)*", "ELGIN", "ELGIN"},
        {PrinterKind::Shalter, "ckSHALTER", "ImpreCheq (SHALTER)", "SHALTER", "SHALTER"},
        {PrinterKind::Slip, "ckSlip", "SLIP 80 TN", "Slip", "SLIP"},
        {PrinterKind::Menno, "ckMenno", "CheckPrinter (Menno)", "Menno", "MENNO"},
    }};
    return kinds;
}

const PrinterKindInfo &printerKindInfo(PrinterKind kind)
{
    return printerKinds()[static_cast<std::size_t>(kind)];
}

std::optional<PrinterKind> printerKindFromStationValue(const QString &value)
{
    // The comparison is exact and case-sensitive: "Laser" gives PrinterKind::Laser, but "laser"
    // matches nothing and yields nullopt.
    for (const auto &info : printerKinds())
        if (value == QLatin1String(info.stationValue))
            return info.kind;
    return std::nullopt;
}

} // namespace kivo
