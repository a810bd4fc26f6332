#pragma once

#include "ledger/ChequeBook.h"
#include "ledger/LeafVoids.h"

#include <QString>

namespace kivo {

// What the clerk typed on "Talões de Cheques", read into values: each function returns the
// Portuguese refusal, or an empty text when the fields hold what they must.
struct BookEntry {
    // First and last leaf (digits), the date received (dd/mm/yyyy, or blank) and the notes.
    static QString read(const QString &first, const QString &last, const QString &receivedOn, const QString &notes,
                        ChequeBook &book);
    // The leaves of a range to void and its reason; 'O' needs a description.
    static QString readVoid(const QString &first, const QString &last, LeafVoids::Reason reason,
                            const QString &description, int &firstLeaf, int &lastLeaf);
};

} // namespace kivo
