/*
 * Builds the Portuguese texts the recording shows the clerk about printed cheques. chequeName
 * gives a cheque's name from its number, bank, agency and account, and chequeList joins names up
 * to a cap. The other functions each cover one outcome: a lost connection, cheques kept in the
 * journal, a lock wait that ran out, a cheque another station recorded, and a row refused or not
 * revived. Most messages open with the private printed() phrase, and all of them pick singular or
 * plural wording from the number of entries.
 */
#include "RecordingMessages.h"

#include "RegisterEntry.h"

namespace kivo::RecordingMessages {

namespace {

// Caps how many cheques a list names. For example, 23 entries name the first 20 and end with " e
// mais 3".
constexpr int namedAtMost = 20;

// Exactly one entry takes the singular form with its name. Any other count, zero included, takes
// the plural form with the list.
QString printed(const QList<RegisterEntry> &entries)
{
    return entries.size() == 1 ? QStringLiteral("O cheque ") + chequeName(entries.front()) + QStringLiteral(" FOI IMPRESSO")
                               : QStringLiteral("Os cheques ") + chequeList(entries) + QStringLiteral(" FORAM IMPRESSOS");
}

QString doNotPrintAgain(const QList<RegisterEntry> &entries)
{
    return entries.size() == 1 ? QStringLiteral("Não imprima o cheque de novo.")
                               : QStringLiteral("Não imprima os cheques de novo.");
}

// Starts with a comma and ends with a space, so callers append the next clause directly after the
// printed phrase.
QString lost()
{
    return QStringLiteral(", mas a conexão com o servidor do banco de dados foi interrompida "
                          "(servidor desligado ou falha na rede) ");
}

} // namespace

// The four-argument arg fills %1 to %4 in a single pass, so a field that itself contains "%2" is
// not substituted again.
QString chequeName(const RegisterEntry &entry)
{
    return QStringLiteral("Nº %1 (Banco %2, Agência %3, Conta %4)")
        .arg(entry.chequeNumber, entry.bankCode, entry.agency, entry.account);
}

QString chequeList(const QList<RegisterEntry> &entries)
{
    QStringList names;
    // Taking the smaller of the size and the cap keeps first() within the list.
    for (const RegisterEntry &entry : entries.first(std::min<qsizetype>(entries.size(), namedAtMost)))
        names << chequeName(entry);
    QString list = names.join(QStringLiteral(", "));
    if (entries.size() > namedAtMost)
        list += QStringLiteral(" e mais %1").arg(entries.size() - namedAtMost);
    return list;
}

// duringCommit means the commit was already under way, so whether the rows exist is unknown and
// the clerk is told to check the list later. Otherwise the text states that the cheques are not in
// the list.
QString connectionLost(const QList<RegisterEntry> &entries, bool duringCommit)
{
    const bool one = entries.size() == 1;
    if (duringCommit)
        return printed(entries) + lost()
            + (one ? QStringLiteral("enquanto ele era gravado: não é possível saber se ele consta")
                   : QStringLiteral("enquanto eles eram gravados: não é possível saber se eles constam"))
            + QStringLiteral(" na lista de cheques impressos. ") + doNotPrintAgain(entries)
            + QStringLiteral(" Quando o servidor voltar, confira a lista de cheques impressos; o que não constar "
                             "nela, informe ao responsável pela lista.");
    return printed(entries) + lost()
        + (one ? QStringLiteral("antes de ele ser gravado: ele NÃO consta")
               : QStringLiteral("antes de eles serem gravados: nenhum deles consta"))
        + QStringLiteral(" na lista de cheques impressos. ") + doNotPrintAgain(entries)
        + QStringLiteral(" Anote os números e, quando o servidor voltar, informe ao responsável pela lista "
                         "de cheques impressos.");
}

// Same split as connectionLost, but the cheques are kept in the journal. The text promises they
// will be recorded when the server is back, skipping any found there by then.
QString keptForLater(const QList<RegisterEntry> &entries, bool duringCommit)
{
    const bool one = entries.size() == 1;
    const QString whenBack = QStringLiteral(" assim que o servidor voltar (na próxima operação com o banco de dados "
                                            "ou ao abrir o programa)");
    if (duringCommit)
        return printed(entries) + lost()
            + (one ? QStringLiteral("enquanto ele era gravado: não é possível saber se ele já consta")
                   : QStringLiteral("enquanto eles eram gravados: não é possível saber se eles já constam"))
            + QStringLiteral(" na lista de cheques impressos. Esta estação ")
            + (one ? QStringLiteral("guardou o cheque e vai gravá-lo") : QStringLiteral("guardou os cheques e vai gravá-los"))
            + QStringLiteral(" na lista") + whenBack
            + (one ? QStringLiteral(", se ele ainda não constar nela. ") : QStringLiteral(", os que ainda não constarem nela. "))
            + doNotPrintAgain(entries);
    return printed(entries) + lost()
        + (one ? QStringLiteral("antes de ele ser gravado na lista de cheques impressos. Esta estação guardou o cheque "
                                "e vai gravá-lo")
               : QStringLiteral("antes de eles serem gravados na lista de cheques impressos. Esta estação guardou os "
                                "cheques e vai gravá-los"))
        + QStringLiteral(" na lista") + whenBack + QStringLiteral(". ") + doNotPrintAgain(entries);
}

// `seconds` is the lock timeout the recording waited. The clerk is told to check whether the other
// station recorded the cheques and, if that station is stuck, to close it.
QString lockWaitRanOut(const QList<RegisterEntry> &entries, int seconds)
{
    const bool one = entries.size() == 1;
    return printed(entries)
        + QStringLiteral(", mas outra estação está gravando %1 e não terminou em %2 segundos: ")
              .arg(one ? QStringLiteral("este mesmo cheque") : QStringLiteral("estes mesmos cheques"))
              .arg(seconds)
        + (one ? QStringLiteral("ele não foi gravado por esta estação. ") : QStringLiteral("eles não foram gravados por esta estação. "))
        + doNotPrintAgain(entries)
        + QStringLiteral(" Confira na lista de cheques impressos se a outra estação os gravou; se a outra estação "
                         "estiver parada, feche o programa nela (ou desligue-a) e informe ao responsável pela lista "
                         "o que não constar nela.");
}

// This text has no warning against printing again, since the cheque is in the list, recorded with
// the other station's data.
QString recordedByAnotherStation(const RegisterEntry &entry)
{
    return QStringLiteral("O cheque ") + chequeName(entry)
        + QStringLiteral(" foi impresso, mas outra estação já o gravou na lista de cheques impressos, com os dados "
                         "dela: esta impressão não foi gravada de novo. Confira o cheque na lista de cheques impressos.");
}

// Always single-cheque wording, with the database's refusal text in parentheses.
QString refused(const RegisterEntry &entry, const QString &reason)
{
    return printed({entry}) + QStringLiteral(", mas o banco de dados recusou a gravação (") + reason
        + QStringLiteral("): ele NÃO consta na lista de cheques impressos. ") + doNotPrintAgain({entry})
        + QStringLiteral(" Anote o número e informe ao responsável pela lista de cheques impressos.");
}

// Said of a reprint: the cheque was printed again, but a deleted row stays deleted.
QString notRevived(const RegisterEntry &entry, const QString &reason)
{
    return printed({entry}) + QStringLiteral(" de novo, mas o banco de dados recusou reativá-lo na lista de cheques "
                                             "impressos (")
        + reason + QStringLiteral("): se ele estava excluído da lista, continua excluído. ") + doNotPrintAgain({entry})
        + QStringLiteral(" Informe ao responsável pela lista de cheques impressos.");
}

} // namespace kivo::RecordingMessages
