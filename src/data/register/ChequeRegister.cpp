/*
 * Records printed cheques in CHEQUE_CONTROLE and decides, before a print, whether a cheque is new,
 * a reprint or must stop. The connection is either given or fetched from a ConnectionSource on
 * first use; the second constructor also takes the station's journal, which answers when the
 * register lacks a cheque and receives the printed rows when the connection is lost while
 * recording. Every recording runs through reportingFailures, which turns exceptions into one
 * message. Saves use the caller's descriptor forced to wait on locks with
 * DefaultLockTimeoutSeconds, which setLockTimeout can change afterwards.
 */
#include "ChequeRegister.h"

#include "ChequeJournal.h"
#include "ChequeSettings.h"
#include "DatabaseError.h"
#include "DateText.h"
#include "Error.h"
#include "RecordingMessages.h"
#include "RegisterWriter.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/ConnectionLoss.h"
#include "firebird/Statement.h"
#include "ledger/LeafVoids.h"

namespace kivo {

// This constructor takes no journal: keptCheque then finds nothing and a lost connection is only
// reported.
ChequeRegister::ChequeRegister(fb::Attachment &attachment, Prompt &prompt, const Clock &clock,
                               const Environment &environment, int entityCode, fb::TransactionOptions saveOptions)
    : m_attachment(&attachment), m_prompt(prompt), m_clock(clock), m_environment(environment), m_entityCode(entityCode),
      m_saveOptions(recordingOptions(saveOptions))
{
}

// Nothing is opened here; the source is first called by connection().
ChequeRegister::ChequeRegister(ConnectionSource connection, Prompt &prompt, const Clock &clock,
                               const Environment &environment, int entityCode, fb::TransactionOptions saveOptions,
                               ChequeJournal *journal)
    : m_connectionSource(std::move(connection)), m_journal(journal), m_prompt(prompt), m_clock(clock),
      m_environment(environment), m_entityCode(entityCode), m_saveOptions(recordingOptions(saveOptions))
{
}

fb::TransactionOptions ChequeRegister::recordingOptions(fb::TransactionOptions saveOptions)
{
    // Whatever the caller's descriptor says, recording waits on locks up to the timeout, so two
    // stations saving the same cheque wait for each other.
    saveOptions.wait = true;
    saveOptions.lockTimeoutSeconds = DefaultLockTimeoutSeconds;
    return saveOptions;
}

fb::Attachment &ChequeRegister::connection()
{
    // The attachment is cached after the first successful call; when the source throws,
    // m_attachment stays null and the next call asks again.
    if (!m_attachment)
        m_attachment = &m_connectionSource();
    return *m_attachment;
}

void ChequeRegister::setLockTimeout(int seconds)
{
    m_saveOptions.lockTimeoutSeconds = seconds;
}

bool ChequeRegister::isRegistered(const QString &bankCode, const QString &agency,
                                  const QString &account, const QString &chequeNumber)
{
    fb::Transaction transaction = connection().begin(fb::TransactionOptions::readOnlyCommitted());
    // The query has no EXCLUIDO filter, so a row marked excluded still counts as registered.
    const bool found = !fb::queryValue(transaction,
                                       QStringLiteral("SELECT FIRST 1 NUMERO FROM CHEQUE_CONTROLE WHERE ")
                                           + RegisterWriter::sameChequeCondition(),
                                       RegisterWriter::sameChequeParams(bankCode, agency, account, chequeNumber))
                            .isNull();
    transaction.commit();
    return found;
}

ChequeRegister::DuplicateCheck ChequeRegister::checkDuplicate(const ChequeData &data)
{
    const QString chequeNumber = chequeNumberOfSource(data);
    // A voided leaf is consumed: it is not printed again, nor its register row revived.
    if (const auto voided = LeafVoids::find(connection(), data.bankCode, data.agency, data.account, chequeNumber)) {
        m_prompt.show(QStringLiteral("Atenção"), LeafVoids::voidedChequeMessage(chequeNumber, *voided),
                      PromptIcon::Warning);
        return DuplicateCheck::Stop;
    }
    // The register first: reaching it records what the journal keeps, when it can.
    const bool registered = isRegistered(data.bankCode, data.agency, data.account, chequeNumber);
    // The journal is asked only when the register lacks the cheque, and its answer changes the
    // question's wording below.
    const bool kept = !registered && keptCheque(data.bankCode, data.agency, data.account, chequeNumber);
    if (!registered && !kept)
        return DuplicateCheck::NewCheque;

    const QString question = QStringLiteral("O Cheque Nº ") + chequeNumber + u'\r'
        + QStringLiteral("Banco: ") + data.bankCode + QStringLiteral(" - Agência: ") + data.agency
        + QStringLiteral(" - Conta: ") + data.account + u'\r' + u'\r'
        + (kept ? QStringLiteral("Já foi impresso nesta estação e aguarda a gravação na Lista de Cheques Impressos, "
                                 "Deseja Continuar?")
                : QStringLiteral("Já Consta na Lista de Cheques Impresso, Deseja Continuar?"));
    if (!m_prompt.confirm(QStringLiteral("Atenção"), question, PromptIcon::Question, No))
        return DuplicateCheck::Stop;
    return DuplicateCheck::Reprint;
}

// One result per key, in the keys' order: a register row, else a journal entry, else nullopt.
QList<std::optional<ChequeRegister::RegisteredCheque>> ChequeRegister::registeredCheques(const QList<ChequeKey> &cheques)
{
    QList<std::optional<RegisteredCheque>> out;
    fb::Transaction transaction = connection().begin(fb::TransactionOptions::readOnlyCommitted());
    // Prepared once: a grouped run asks about every cheque it prints.
    fb::Statement lookup(transaction, QStringLiteral("SELECT FIRST 1 FAVORECIDO, VALOR, DATA, EXCLUIDO "
                                                     "FROM CHEQUE_CONTROLE WHERE ")
                                          + RegisterWriter::sameChequeCondition() + QStringLiteral(" ORDER BY NUMERO"));
    for (const ChequeKey &c : cheques) {
        lookup.execute(RegisterWriter::sameChequeParams(c.bankCode, c.agency, c.account, c.chequeNumber));
        if (lookup.next()) {
            const QVariantList row = lookup.row();
            out.append(RegisteredCheque{row[0].toString(), row[1].toDouble(), row[2].toDate(), !row[3].toString().isEmpty()});
        } else if (const std::optional<RegisterEntry> kept = keptCheque(c.bankCode, c.agency, c.account, c.chequeNumber)) {
            // A kept cheque is reported as not excluded, with the extra true flag setting it apart
            // from a register row.
            out.append(RegisteredCheque{kept->payee, kept->amount, kept->date, false, true});
        } else {
            out.append(std::nullopt);
        }
    }
    transaction.commit();
    return out;
}

ChequeRegister::Outcome ChequeRegister::RecordPrintedCheque(const ChequeData &data, const QString &printer,
                                                            bool newCheque,
                                                            const std::optional<AmountLines> &printedWords)
{
    Outcome outcome;
    // A reprint only revives its row and returns an empty Outcome.
    if (!newCheque) {
        reviveReprint(data, printer);
        return outcome;
    }
    QList<RegisterEntry> entries;
    // entries is captured by reference, so on a lost connection reportingFailures journals the
    // composed row; if composing itself throws, entries is still empty and nothing is journaled.
    reportingFailures(entries, [&](bool &committing) {
        // Composed first, so that a failure further on can name the cheque.
        const QDate today = m_clock.today();
        ChequeTexts texts = composeCheque(data);
        if (printedWords)
            texts.setAmountLines(*printedWords);
        entries = {RegisterEntry::forCheque(data, texts, printer, today)};
        // One transaction reads the settings and saves the row: one commit per cheque.
        fb::Transaction transaction = connection().begin(m_saveOptions);
        // An entity that does not record cheques leaves without commit, message or outcome.
        if (!ChequeSettings::read(transaction).recordsCheques())
            return;
        if (data.sourceKind == SourceKind::Commitment && !data.commitmentNumber.trimmed().isEmpty()) {
            // A blank parcel becomes "0": commitment 12 with parcel " " gives the copy row (12,
            // "0", amount).
            const QString parcel = data.commitmentParcel.trimmed();
            outcome.commitmentCopy = CommitmentCopyRow{data.commitmentNumber,
                                                       parcel.isEmpty() ? QStringLiteral("0") : parcel,
                                                       texts.amount.toDouble()};
        }
        RegisterWriter writer(transaction, m_entityCode, m_environment);
        const RegisterWriter::Result result = writer.write(entries.front());
        // Any result but Recorded rolls the row back before the user is told why.
        if (result != RegisterWriter::Result::Recorded) {
            transaction.rollback();
            tellNotRecorded(result, entries.front(), writer.refusal());
            return;
        }
        // Set before commit so that a connection lost during it is reported as happening while
        // committing, when the row may or may not be in the register.
        committing = true;
        transaction.commit();
        outcome.recorded = true;
        m_prompt.show(QStringLiteral("Ok"),
                      QStringLiteral("Cheque salvo na lista com sucesso! \r\nData do Registro: ") + formatDateText(today),
                      PromptIcon::Information);
    });
    return outcome;
}

void ChequeRegister::reviveReprint(const ChequeData &data, const QString &printer)
{
    // An empty list is passed: a reprint's row already exists, so a lost connection is reported
    // without journaling.
    reportingFailures({}, [&](bool &committing) {
        const RegisterEntry entry = RegisterEntry::forCheque(data, composeCheque(data), printer, m_clock.today());
        fb::Transaction transaction = connection().begin(m_saveOptions);
        RegisterWriter writer(transaction, m_entityCode, m_environment);
        if (!writer.revive(entry)) {
            transaction.rollback();
            m_prompt.ask({QStringLiteral("Atenção"),
                          QStringLiteral("Ocorreram problemas:\r\n") + RecordingMessages::notRevived(entry, writer.refusal()),
                          PromptIcon::Warning, Ok, Ok});
            return;
        }
        committing = true;
        transaction.commit();
    });
}

int ChequeRegister::RecordPrintedCheque(const QList<RegisterEntry> &groupedRows,
                                        const std::function<void(int done, int total)> &progress,
                                        const QList<RegisterEntry> &reprints)
{
    int recorded = 0;
    reportingFailures(groupedRows, [&](bool &committing) {
        // The whole run in one transaction, each row under its own savepoint.
        fb::Transaction transaction = connection().begin(m_saveOptions);
        const bool records = ChequeSettings::read(transaction).recordsCheques();
        // With recording off, a run that has reprints still goes on to revive them.
        if (!records && reprints.isEmpty())
            return;
        RegisterWriter writer(transaction, m_entityCode, m_environment);
        GroupedTally tally;
        for (const RegisterEntry &reprint : reprints)
            tally.revive(writer, reprint);
        // recordable is 0 when the entity does not record, which skips the loop and the success
        // message.
        const qsizetype recordable = records ? groupedRows.size() : 0;
        for (qsizetype i = 0; i < recordable; ++i) {
            tally.add(writer.write(groupedRows[i]), groupedRows[i], writer.refusal());
            // progress counts from 1: the third of ten rows reports (3, 10).
            if (progress)
                progress(int(i + 1), int(recordable));
        }
        committing = true;
        transaction.commit();
        recorded = tally.recorded;
        // printed counts reprints too: five grouped rows and two reprints report 7 printed.
        showGroupedOutcome(tally, int(groupedRows.size() + reprints.size()), int(recordable));
    });
    return recorded;
}

void ChequeRegister::GroupedTally::add(RegisterWriter::Result result, const RegisterEntry &entry,
                                       const QString &refusal)
{
    switch (result) {
    case RegisterWriter::Result::Recorded:
        ++recorded;
        break;
    // The clerk was asked about the rows the register held before printing: a row found now
    // was recorded since, by another station.
    case RegisterWriter::Result::AlreadyRegistered:
    case RegisterWriter::Result::RecordedByAnotherStation:
        byAnotherStation.append(entry);
        break;
    case RegisterWriter::Result::HeldByAnotherStation:
        waitRanOut.append(entry);
        break;
    case RegisterWriter::Result::Refused:
        refused.append(entry);
        refusals.insert(refusal);
        break;
    }
}

void ChequeRegister::GroupedTally::revive(RegisterWriter &writer, const RegisterEntry &reprint)
{
    if (writer.revive(reprint))
        return;
    notRevived.append(reprint);
    reviveRefusals.insert(writer.refusal());
}

bool ChequeRegister::GroupedTally::clean() const
{
    // Only failures matter here; a tally that recorded nothing is still clean.
    return byAnotherStation.isEmpty() && refused.isEmpty() && waitRanOut.isEmpty() && notRevived.isEmpty();
}

void ChequeRegister::tellNotRecorded(RegisterWriter::Result result, const RegisterEntry &entry,
                                     const QString &refusal)
{
    // The look before printing found no row, so another station has recorded the cheque since
    // or is recording it now; or the database refused the row.
    QString text;
    switch (result) {
    case RegisterWriter::Result::HeldByAnotherStation:
        text = QStringLiteral("Ocorreram problemas:\r\n")
            + RecordingMessages::lockWaitRanOut({entry}, m_saveOptions.lockTimeoutSeconds);
        break;
    case RegisterWriter::Result::Refused:
        text = QStringLiteral("Ocorreram problemas:\r\n") + RecordingMessages::refused(entry, refusal);
        break;
    // Reached for AlreadyRegistered and RecordedByAnotherStation; the caller never passes
    // Recorded.
    default:
        text = RecordingMessages::recordedByAnotherStation(entry);
        break;
    }
    m_prompt.ask({QStringLiteral("Atenção"), text, PromptIcon::Warning, Ok, Ok});
}

void ChequeRegister::showGroupedOutcome(const GroupedTally &tally, int printed, int recordable)
{
    if (tally.clean()) {
        // A run of reprints alone, or one the entity does not record, has nothing to report.
        if (recordable > 0)
            m_prompt.show(QStringLiteral("Ok"), QStringLiteral("Cheques salvos na lista com sucesso!"),
                          PromptIcon::Information);
        return;
    }
    // A run that left printed cheques out of the register never reads as a success.
    QStringList lines{QStringLiteral("Cheques impressos: %1. Gravados agora na lista de cheques impressos: %2.")
                          .arg(printed)
                          .arg(tally.recorded)};
    if (!tally.byAnotherStation.isEmpty())
        lines << QStringLiteral("Já gravados por outra estação, não gravados de novo: ")
                + RecordingMessages::chequeList(tally.byAnotherStation) + u'.';
    if (!tally.refused.isEmpty())
        lines << QStringLiteral("Recusados pelo banco de dados (") + QStringList(tally.refusals.values()).join(u' ')
                + QStringLiteral("), NÃO gravados: ") + RecordingMessages::chequeList(tally.refused) + u'.';
    if (!tally.waitRanOut.isEmpty())
        lines << RecordingMessages::lockWaitRanOut(tally.waitRanOut, m_saveOptions.lockTimeoutSeconds);
    if (!tally.notRevived.isEmpty())
        lines << QStringLiteral("Reimpressos, mas o banco de dados recusou reativá-los na lista (")
                + QStringList(tally.reviveRefusals.values()).join(u' ') + QStringLiteral("): ")
                + RecordingMessages::chequeList(tally.notRevived) + u'.';
    m_prompt.ask({QStringLiteral("Atenção"), lines.join(QStringLiteral("\r\n")), PromptIcon::Warning, Ok, Ok});
}

void ChequeRegister::reportingFailures(const QList<RegisterEntry> &entries,
                                       const std::function<void(bool &committing)> &recording)
{
    // The print that preceded a recording is not undone: its failure is only reported, naming
    // the cheques that were printed and saying whether they are in the register.
    QString failure;
    bool committing = false;
    try {
        // On success the recording showed its own messages; only failures reach the prompt below.
        recording(committing);
        return;
    } catch (const DatabaseError &error) {
        // A lost connection with printed rows journals them; without rows only the generic loss
        // message is given.
        if (fb::isConnectionLoss(error) && !entries.isEmpty())
            failure = keepUnrecorded(entries, committing);
        else if (fb::isConnectionLoss(error))
            failure = fb::connectionLossMessage();
        else
            failure = error.message();
    } catch (const Error &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        // Exceptions outside std::exception are not caught and go on to the caller.
        failure = QString::fromLocal8Bit(error.what());
    }
    m_prompt.ask({QStringLiteral("Atenção"), QStringLiteral("Ocorreram problemas:\r\n") + failure,
                  PromptIcon::Warning, Ok, Ok});
}

QString ChequeRegister::keepUnrecorded(const QList<RegisterEntry> &entries, bool duringCommit)
{
    if (!m_journal)
        return RecordingMessages::connectionLost(entries, duringCommit);
    QList<ChequeJournal::Entry> kept;
    // All rows of one failure share one keptAt.
    const QDateTime now = m_clock.now();
    for (const RegisterEntry &entry : entries)
        kept.append({entry, m_entityCode, now});
    // Kept before the user is told, so that what the message promises holds even if the
    // program ends right after it.
    try {
        // A journal that cannot be written adds its own error to the loss message, so the user
        // learns the cheques were not kept.
        m_journal->keep(kept);
    } catch (const Error &error) {
        return RecordingMessages::connectionLost(entries, duringCommit) + QStringLiteral("\r\n") + error.message();
    }
    return RecordingMessages::keptForLater(entries, duringCommit);
}

std::optional<RegisterEntry> ChequeRegister::keptCheque(const QString &bankCode, const QString &agency,
                                                        const QString &account, const QString &chequeNumber)
{
    if (!m_journal)
        return std::nullopt;
    const std::optional<ChequeJournal::Entry> kept = m_journal->find(bankCode, agency, account, chequeNumber);
    // Only the cheque is returned; the entity code and keptAt of the entry are dropped.
    return kept ? std::optional(kept->cheque) : std::nullopt;
}

QString ChequeRegister::fullAccountOf(fb::Attachment &attachment, const QString &account)
{
    const QString trimmed = account.trimmed();
    // A blank account returns an empty string without touching the database.
    if (trimmed.isEmpty())
        return {};
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // The query uses the untrimmed account cut to 120 characters; no matching row gives a null
    // value, returned as an empty string.
    const QVariant contac = fb::queryValue(
        transaction, QStringLiteral("SELECT CONTAC FROM DESCON WHERE CONTA = CAST(? AS VARCHAR(120))"),
        {account.left(120)});
    transaction.commit();
    return contac.toString();
}

} // namespace kivo
