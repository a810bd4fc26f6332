#pragma once

#include "LookupQuery.h"

#include <QVariantMap>

namespace kivo {

class DocumentLoading;

// Loads a cheque of a payment order into the issuing screen: by the order's number, by the
// cheque's number, from the lookup, or from the order's lines listed by the command line. The
// cheque is the chosen line with every line of its order and account under its number, and
// carries their sum. The hidden labels varORDPG and varCHEQORD keep the loaded line's key (and
// varCHEQUE its number): the print writes the printed number back by that key. Every load
// forgets the line loaded before it.
class PaymentOrderLoader {
public:
    explicit PaymentOrderLoader(DocumentLoading &loading) : m_loading(loading) {}

    // Leaving the order field: an order with one cheque line loads it, one with several
    // opens the lookup.
    void numberLeft();
    void lookup();
    // Enter in the order's cheque field: the lines of that cheque number.
    void chequeSearched();
    // A line of the command line's list (cdsCheqOrd's columns) was clicked.
    void listedLineChosen(const QVariantMap &line);

private:
    // The lookup; true when the user chose a line.
    bool choose(const LookupQuery &query, const QString &typedOrder);
    void loadLine(const QVariantMap &line, bool dateAlways);
    void notFound();

    DocumentLoading &m_loading;
    // While a lookup is open, leaving the order's fields reads nothing.
    bool m_inLookup = false;
};

} // namespace kivo
