/*
 * Records the cheques kept in the station's journal into the register, one transaction per entity
 * code, using the recording's lock-waiting options. run groups the journal entries by entity, in
 * the order each entity first appears, and hands each group to record. record checks CHEQUE_SALVA
 * in that same transaction, writes each cheque through RegisterWriter, and forgets from the
 * journal only the cheques recorded or already present, after the commit. tell then turns the
 * shared tally into a single message.
 */
#include "JournalReplay.h"

#include "ChequeJournal.h"
#include "ChequeRegister.h"
#include "ChequeSettings.h"
#include "DatabaseError.h"
#include "RecordingMessages.h"
#include "RegisterWriter.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/ConnectionLoss.h"

namespace kivo {

JournalReplay::JournalReplay(fb::Attachment &attachment, ChequeJournal &journal, Prompt &prompt,
                             const Environment &station, fb::TransactionOptions saveOptions)
    : m_attachment(attachment), m_journal(journal), m_prompt(prompt), m_station(station),
      m_options(ChequeRegister::recordingOptions(saveOptions))
{
}

void JournalReplay::run()
{
    // One tally spans every entity group, so the closing message covers the whole run.
    Tally tally;
    QList<ChequeJournal::Entry> kept;
    try {
        kept = m_journal.entries();
        QList<int> entities;
        for (const ChequeJournal::Entry &entry : kept)
            if (!entities.contains(entry.entityCode))
                entities.append(entry.entityCode);
        for (const int entity : entities) {
            QList<ChequeJournal::Entry> cheques;
            for (const ChequeJournal::Entry &entry : kept)
                if (entry.entityCode == entity)
                    cheques.append(entry);
            record(entity, cheques, tally);
        }
        // Counts for other databases are read only when every group went through without an
        // exception.
        tally.otherDatabases = m_journal.otherDatabases();
    } catch (const DatabaseError &error) {
        // Lost again: the cheques left wait for the next connection, and the action under
        // way reports the loss itself.
        if (!fb::isConnectionLoss(error))
            tally.failure = error.message();
    } catch (const Error &error) {
        // Any other error stops the run. Its message is shown, with the cheques it left unsettled.
        tally.failure = error.message();
    }
    // Cheques are matched by their printed name. A kept cheque not found in any result list is
    // named as not recorded. If reading the journal itself failed, `kept` is empty and none is
    // named.
    if (!tally.failure.isEmpty()) {
        // The cheques the failure left unsettled are named too.
        QSet<QString> settled;
        for (const QList<RegisterEntry> *list : {&tally.recorded, &tally.found, &tally.held, &tally.refused})
            for (const RegisterEntry &cheque : *list)
                settled.insert(RecordingMessages::chequeName(cheque));
        for (const ChequeJournal::Entry &entry : std::as_const(kept))
            if (!settled.contains(RecordingMessages::chequeName(entry.cheque)))
                tally.unrecorded.append(entry.cheque);
    }
    tell(tally);
}

void JournalReplay::record(int entityCode, const QList<ChequeJournal::Entry> &entries, Tally &tally)
{
    QList<RegisterEntry> cheques;
    for (const ChequeJournal::Entry &entry : entries)
        cheques.append(entry.cheque);
    fb::Transaction transaction = m_attachment.begin(m_options);
    // The setting is read inside the recording transaction, so it applies to this group as of now.
    if (!ChequeSettings::read(transaction).recordsCheques()) {
        // The installation records no cheque now: these are let go as any print would be.
        transaction.rollback();
        // With recording switched off, the group leaves the journal unwritten, and the tally never
        // mentions it.
        m_journal.forget(cheques);
        return;
    }
    RegisterWriter writer(transaction, entityCode, m_station);
    QList<RegisterEntry> recorded, found;
    for (const ChequeJournal::Entry &entry : entries) {
        const RegisterEntry &cheque = entry.cheque;
        // The event is written now; when the cheque was printed is what the station kept.
        const QString printedAt = QStringLiteral("Impresso em %1 sem conexão com o servidor; gravado depois")
                                      .arg(entry.keptAt.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        // A cheque held by another station, or refused, stays in the journal for the next run.
        switch (writer.write(cheque, printedAt)) {
        case RegisterWriter::Result::Recorded:
            recorded.append(cheque);
            break;
        // Both ways of finding the cheque already present count as found, so the cheque is dropped
        // from the journal without a second row.
        case RegisterWriter::Result::AlreadyRegistered:
        case RegisterWriter::Result::RecordedByAnotherStation:
            found.append(cheque);
            break;
        case RegisterWriter::Result::HeldByAnotherStation:
            tally.held.append(cheque);
            break;
        case RegisterWriter::Result::Refused:
            tally.refused.append(cheque);
            tally.refusals.insert(writer.refusal());
            break;
        }
    }
    // The commit comes before the journal is touched. If it throws, this group's recorded and
    // found cheques are neither tallied nor forgotten, so they stay kept.
    transaction.commit();
    tally.recorded += recorded;
    tally.found += found;
    m_journal.forget(recorded + found);
}

void JournalReplay::tell(const Tally &tally)
{
    QStringList lines;
    if (!tally.recorded.isEmpty())
        lines << QStringLiteral("Gravados agora na lista de cheques impressos: ")
                + RecordingMessages::chequeList(tally.recorded) + u'.';
    if (!tally.found.isEmpty())
        lines << QStringLiteral("Já constavam na lista de cheques impressos, não foram gravados de novo: ")
                + RecordingMessages::chequeList(tally.found) + u'.';
    if (!tally.held.isEmpty())
        lines << QStringLiteral("Outra estação está gravando estes mesmos cheques: ") + RecordingMessages::chequeList(tally.held)
                + QStringLiteral(". Eles continuam guardados nesta estação e serão gravados na próxima vez, se não "
                                 "constarem na lista.");
    if (!tally.refused.isEmpty())
        lines << QStringLiteral("Recusados pelo banco de dados (") + QStringList(tally.refusals.values()).join(u' ')
                + QStringLiteral("): ") + RecordingMessages::chequeList(tally.refused)
                + QStringLiteral(". Eles continuam guardados nesta estação; informe ao responsável pela lista de "
                                 "cheques impressos.");
    if (!tally.unrecorded.isEmpty())
        lines << QStringLiteral("Não gravados agora: ") + RecordingMessages::chequeList(tally.unrecorded)
                + QStringLiteral(". Eles continuam guardados nesta estação e serão gravados na próxima vez.");
    // The heading is added only when some cheque line exists. A failure alone, or other-database
    // counts alone, show without it.
    if (!lines.isEmpty())
        lines.prepend(QStringLiteral("Cheques impressos nesta estação enquanto o servidor do banco de dados estava "
                                     "fora do ar:"));
    if (!tally.failure.isEmpty())
        lines << QStringLiteral("Ocorreram problemas:\r\n") + tally.failure;
    for (const auto &[location, count] : tally.otherDatabases)
        lines << QStringLiteral("Esta estação guarda ainda %1 cheque(s) impresso(s) para outra base de dados (%2), "
                                "que serão gravados quando o programa abrir essa base.")
                     .arg(count)
                     .arg(location);
    // With nothing to tell, no prompt is shown.
    if (lines.isEmpty())
        return;
    // The information icon is used only when nothing is held, refused, failed or waiting for
    // another database. Unrecorded cheques imply a failure, so they also give a warning.
    const bool allRecorded = tally.held.isEmpty() && tally.refused.isEmpty() && tally.failure.isEmpty()
        && tally.otherDatabases.isEmpty();
    m_prompt.show(QStringLiteral("Atenção"), lines.join(QStringLiteral("\r\n")),
                  allRecorded ? PromptIcon::Information : PromptIcon::Warning);
}

} // namespace kivo
