#pragma once

#include "LookupQuery.h"

#include <QVariantMap>

namespace kivo {

class DocumentLoading;
struct CommandLineLoad;

// Loads a revenue refund into the issuing screen: by its entry, by its cheque's number, from
// the lookup, or from the command line (any revenue entry of that number).
class RefundLoader {
public:
    explicit RefundLoader(DocumentLoading &loading) : m_loading(loading) {}

    void numberLeft();
    void lookup();
    // Enter in the refund's cheque field.
    void chequeSearched();
    // A ConversionError when the entry is not a whole number.
    void commandLine(const CommandLineLoad &load);

private:
    // The lookup; true when the user chose an entry.
    bool choose(const LookupQuery &query, const QString &typedEntry, const QString &typedCheque);
    void load(const QVariantMap &row);
    void notFound();

    DocumentLoading &m_loading;
    // While a lookup is open, leaving the refund's fields reads nothing.
    bool m_inLookup = false;
};

} // namespace kivo
