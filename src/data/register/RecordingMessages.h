#pragma once

#include <QList>
#include <QString>

namespace kivo {

struct RegisterEntry;

// What the user is told when a cheque that was printed could not be recorded as usual. Each
// text names the cheques, says that they were printed, whether they are in the register, and
// what to do: printing them again would issue a second cheque.
namespace RecordingMessages {

// "Nº 850001 (Banco 001, Agência 0123-4, Conta 1234-5)".
QString chequeName(const RegisterEntry &entry);
// The cheques' names, the first ones only when there are many.
QString chequeList(const QList<RegisterEntry> &entries);

// The connection broke before the commit (nothing recorded) or during it (not known).
QString connectionLost(const QList<RegisterEntry> &entries, bool duringCommit);
// The connection broke before the commit or during it, and the station kept the cheques to
// record them once the server answers again.
QString keptForLater(const QList<RegisterEntry> &entries, bool duringCommit);
// Another station held the cheque for longer than the recording waits.
QString lockWaitRanOut(const QList<RegisterEntry> &entries, int seconds);
// Another station recorded the cheque this one printed.
QString recordedByAnotherStation(const RegisterEntry &entry);
// The database refused the row of a cheque this station printed.
QString refused(const RegisterEntry &entry, const QString &reason);
// The database refused to make the rows of a cheque printed again live.
QString notRevived(const RegisterEntry &entry, const QString &reason);

} // namespace RecordingMessages
} // namespace kivo
