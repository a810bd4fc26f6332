#pragma once

#include <QString>

namespace kivo {
class ChequeRegister;
class Environment;
namespace fb {
class Attachment;
}
} // namespace kivo

namespace kivo::test {

// What a station does with the leaves of an account's books, for the stations tests. Each
// prints one line per leaf on its output:
//   next:   `count` times the next leaf taken and its cheque recorded: "L <leaf>"
//   take:   leaves first..first+count-1 each taken for a cheque: "L <leaf>" when taken and
//           recorded, "X <leaf>" when another station had it (the next one is given back)
//   void:   leaves first..first+count-1 each voided: "V <leaf>", or "X <leaf>" when refused
int takeNextLeaves(fb::Attachment &db, ChequeRegister &chequeRegister, const QString &station, const QString &account,
                   int count);
int takeLeaves(fb::Attachment &db, ChequeRegister &chequeRegister, const QString &station, const QString &account,
               int first, int count);
int voidLeaves(fb::Attachment &db, const Environment &environment, const QString &account, int first, int count);

} // namespace kivo::test
