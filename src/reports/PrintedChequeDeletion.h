#pragma once

#include <QVariant>

namespace kivo {

class TDM;

// Takes a printed cheque off the register: its row stays, marked EXCLUIDO = 'S', so that
// searches and reports leave it out.
class PrintedChequeDeletion {
public:
    // Does nothing when no row has that NUMERO.
    static void markDeleted(TDM &dm, const QVariant &numero);
};

} // namespace kivo
