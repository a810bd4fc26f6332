#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace kivo {

namespace fb {
class Attachment;
}

// Who did what to a cheque of the register, and where and when: its rows of CHEQUE_EVENTO,
// and those of its leaf recorded without a register row (a leaf voided before printing), in
// the order they happened.
class ChequeHistory {
public:
    struct Event {
        QDateTime at;
        QString event; // as stored: IMPRESSO, REIMPRESSO, EXCLUIDO, RESTAURADO, INUTILIZADO
        QString description;
        QString databaseUser;
        QString systemUser;
        QString station;
    };

    // Empty for a row without events, or one that is not in the register.
    static QList<Event> of(fb::Attachment &attachment, int numero);

    // "Impresso", "Reimpresso", "Excluído", "Restaurado", "Inutilizado"; another text as stored.
    static QString eventText(const QString &stored);
};

} // namespace kivo
