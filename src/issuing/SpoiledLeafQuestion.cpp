/*
 * After a print that the device failed, asks the user whether the cheque's leaf was spoiled. On
 * Sim, it marks every live register row of that cheque deleted and records the leaf voided, all in
 * one transaction. afterPrint decides whether to ask, asks, calls recordSpoiled, and turns a
 * DatabaseError into a warning and the NotRecorded answer. The Answer it returns tells the caller
 * which of these cases happened.
 */
#include "SpoiledLeafQuestion.h"

#include "DatabaseError.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "ledger/ChequeEventLog.h"
#include "ledger/LeafVoids.h"
#include "register/ChequeRegister.h"
#include "register/RegisterWriter.h"
#include "schema/SchemaCheck.h"

namespace kivo {

SpoiledLeafQuestion::SpoiledLeafQuestion(fb::Attachment &attachment, Prompt &prompt, const Environment &station,
                                         fb::TransactionOptions saveOptions)
    : m_attachment(attachment), m_prompt(prompt), m_station(station),
      m_saveOptions(ChequeRegister::recordingOptions(saveOptions))
{
}

QString SpoiledLeafQuestion::question(const QString &cheque, const QString &deviceError)
{
    QString text = QStringLiteral("A folha do cheque %1 foi inutilizada?").arg(cheque.trimmed());
    // A blank or whitespace-only device error adds nothing to the text, and a non-blank one is
    // shown trimmed.
    if (!deviceError.trimmed().isEmpty())
        text += QStringLiteral("\r\n\r\nErro informado pela impressora: ") + deviceError.trimmed();
    return text + QStringLiteral("\r\n\r\nSim: a folha fica registrada como inutilizada na impressora e o número não "
                                 "é usado de novo.\r\nNão: nada é gravado e o número continua livre.");
}

SpoiledLeafQuestion::Answer SpoiledLeafQuestion::afterPrint(const PrintOutcome &outcome, const QString &bank,
                                                            const QString &agency, const QString &account,
                                                            const QString &cheque, const QString &deviceError)
{
    // Only a device failure leads to the question; the schema is read only in that case, because
    // || stops at the first true test.
    if (outcome.delivery != Delivery::DeviceFailure || !SchemaCheck::read(m_attachment).hasLedger())
        return Answer::NotAsked;
    // No is passed as the default answer; a false result (Não) records nothing.
    if (!m_prompt.confirm(QStringLiteral("Atenção"), question(cheque, deviceError), PromptIcon::Question, No))
        return Answer::LeftFree;
    try {
        recordSpoiled(bank, agency, account, cheque, deviceError);
    } catch (const DatabaseError &error) {
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("Ocorreram problemas:\r\nA folha do cheque %1 NÃO foi registrada como inutilizada "
                                     "(%2).")
                          .arg(cheque.trimmed(), error.message()),
                      PromptIcon::Warning);
        return Answer::NotRecorded;
    }
    return Answer::Voided;
}

void SpoiledLeafQuestion::recordSpoiled(const QString &bank, const QString &agency, const QString &account,
                                        const QString &cheque, const QString &deviceError)
{
    // The void, and the rows of a failed reprint taken off the list, stand or fall together.
    fb::Transaction transaction = m_attachment.begin(m_saveOptions);
    ChequeEventLog events(transaction, m_station);
    // Finds rows by the same bank, agency, account and number condition the register writer uses.
    // Rows already deleted are skipped, and IS DISTINCT FROM 'S' also keeps rows whose EXCLUIDO is
    // null.
    const auto live = fb::queryRows(transaction,
                                    QStringLiteral("SELECT NUMERO FROM CHEQUE_CONTROLE WHERE ")
                                        + RegisterWriter::sameChequeCondition()
                                        + QStringLiteral(" AND EXCLUIDO IS DISTINCT FROM 'S' ORDER BY NUMERO"),
                                    RegisterWriter::sameChequeParams(bank, agency, account, cheque));
    for (const QVariantList &row : live) {
        // Each row's deleted mark and its Deleted event go into the same transaction, so neither
        // stands without the other.
        fb::execute(transaction, QStringLiteral("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = 'S' WHERE NUMERO = ?"), {row[0]});
        events.record(ChequeEventLog::Event::Deleted, row[0].toInt(),
                      QStringLiteral("Folha inutilizada na impressora ao reimprimir"));
    }
    // The limit of 200 characters counts the prefix too, so a long device error loses its tail.
    const QString description = (QStringLiteral("Falha na impressão: ") + deviceError.trimmed()).left(200);
    LeafVoids(m_attachment, m_station).recordSpoiled(transaction, LeafKey::of(bank, agency, account, cheque), description);
    // Nothing is committed unless every step above succeeded; a throw from any of them skips this
    // line.
    transaction.commit();
}

} // namespace kivo
