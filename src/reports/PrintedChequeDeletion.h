#pragma once

#include <QVariant>

namespace kivo {

class CachedTable;
class TDM;

// Takes a printed cheque off the register: its row stays, marked EXCLUIDO = 'S', so that
// searches and reports leave it out; its "deleted" event is saved with it.
class PrintedChequeDeletion {
public:
    // "Excluir Cheque Impresso?" about the current row of the list, naming the cheque: its
    // number, bank, account, value and payee (a value the row does not hold is left out).
    static QString question(const CachedTable &list);
    // Does nothing when no row has that NUMERO.
    static void markDeleted(TDM &dm, const QVariant &numero);
};

} // namespace kivo
