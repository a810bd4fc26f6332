/*
 * Maps each source kind to its reference letter and its station-mode value through one table
 * indexed by the enum.
 */
#include "ChequeData.h"

#include <array>

namespace kivo {

namespace {
struct KindCodes {
    SourceKind kind;
    const char *referenceType;
    const char *stationMode;
};
// The rows follow the enum's order because codesOf indexes by the enum's value. Reordering either
// one breaks the lookup.
constexpr std::array<KindCodes, 4> kindCodes = {{
    {SourceKind::Commitment, "E", "2"},
    {SourceKind::PaymentOrder, "O", "1"},
    {SourceKind::BankTransfer, "T", "3"},
    {SourceKind::RevenueRefund, "R", "4"},
}};

const KindCodes &codesOf(SourceKind kind)
{
    return kindCodes[std::size_t(kind)];
}
} // namespace

QString referenceType(SourceKind kind)
{
    return QString::fromLatin1(codesOf(kind).referenceType);
}

QString stationModeValue(SourceKind kind)
{
    return QString::fromLatin1(codesOf(kind).stationMode);
}

// Linear search. An unknown value leaves kind untouched and returns false.
bool sourceKindFromStationMode(const QString &value, SourceKind &kind)
{
    for (const KindCodes &codes : kindCodes) {
        if (value == QLatin1String(codes.stationMode)) {
            kind = codes.kind;
            return true;
        }
    }
    return false;
}

} // namespace kivo
