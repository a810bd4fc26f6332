#pragma once

#include "LookupQuery.h"

#include <QVariant>

namespace kivo {

class DocumentLoading;

// Loads a bank transfer into the issuing screen: by its number, by its cheque's number, from
// the lookup, or from the command line. The payee is the municipality, except from the
// command line, which leaves it empty.
class TransferLoader {
public:
    explicit TransferLoader(DocumentLoading &loading) : m_loading(loading) {}

    // Leaving the transfer's field: a number that finds nothing opens the lookup.
    void numberLeft();
    void lookup();
    // Enter in the transfer's cheque field.
    void chequeSearched();
    void commandLine(const QString &number);

private:
    // False when there is no such transfer.
    bool load(const QVariant &number, bool clearWhenMissing);
    void choose(const LookupQuery &query);

    DocumentLoading &m_loading;
};

} // namespace kivo
