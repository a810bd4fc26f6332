#pragma once

#include <QString>

namespace kivo {

namespace fb {
class Attachment;
class Transaction;
} // namespace fb

// The customer's switches for printed cheques (CADCLI), read anew for every cheque.
struct ChequeSettings {
    QString save; // CHEQUE_SALVA; a null reads as empty
    QString copy; // CHEQUE_COPIA

    enum class CopyMode { None, Ask, Always };

    // "S" or "P": every printed cheque is recorded.
    bool recordsCheques() const { return save == u"S" || save == u"P"; }
    // "P" asks, "S" prints a copy after a Chronos or Sotomaq cheque.
    CopyMode copyMode() const;

    static ChequeSettings read(fb::Attachment &attachment);
    static ChequeSettings read(fb::Transaction &transaction);
};

} // namespace kivo
