#include "ChequeRegister.h"

#include "ChequeRegisterTable.h"
#include "ChequeSettings.h"
#include "DatabaseError.h"
#include "DateText.h"
#include "Error.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "firebird/Attachment.h"
#include "firebird/ConnectionLoss.h"
#include "firebird/Statement.h"

#include <ibase.h>

namespace kivo {

namespace {

// The four columns of a cheque's identity, as the expression index on UPPER(CHEQUE) needs.
const QString sameChequeCondition = QStringLiteral(
    "UPPER(CHEQUE) = UPPER(?) AND UPPER(BANCO) = UPPER(?) "
    "AND UPPER(AGENCIA) = UPPER(?) AND UPPER(CONTA) = UPPER(?)");

// A value longer than its column was stored cut, so it is looked for cut as well.
QVariantList sameChequeParams(const QString &bankCode, const QString &agency,
                              const QString &account, const QString &chequeNumber)
{
    return {chequeNumber.left(30), bankCode.left(10), agency.left(30), account.left(30)};
}

// Every station that records a cheque first takes its row in CHEQUE_CONTROLE_CHAVE; a second
// station recording the same cheque waits there until the first ends, so the look for the
// cheque that follows sees its row. CHEQUE_CONTROLE itself has no unique key: older
// databases may hold duplicates from before, and they stay readable as they are.
const QString claimChequeSql = QStringLiteral(
    "UPDATE OR INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) "
    "VALUES (COALESCE(UPPER(CAST(? AS VARCHAR(30))), ''), COALESCE(UPPER(CAST(? AS VARCHAR(10))), ''), "
    "COALESCE(UPPER(CAST(? AS VARCHAR(30))), ''), COALESCE(UPPER(CAST(? AS VARCHAR(30))), '')) "
    "MATCHING (CHEQUE, BANCO, AGENCIA, CONTA)");

// The other station's transaction held the cheque's row and has ended: it has just
// recorded the cheque (or given up, and the cheque is recorded on the next print).
bool isConcurrentClaim(const DatabaseError &error)
{
    for (const qint64 code : {isc_unique_key_violation, isc_no_dup, isc_update_conflict,
                              isc_deadlock, isc_lock_conflict})
        if (error.hasCode(code))
            return true;
    return false;
}

} // namespace

ChequeRegister::ChequeRegister(fb::Attachment &attachment, Prompt &prompt, const Clock &clock,
                               int entityCode, fb::TransactionOptions saveOptions)
    : m_attachment(attachment), m_prompt(prompt), m_clock(clock), m_entityCode(entityCode),
      m_saveOptions(saveOptions), m_table(QStringLiteral("cdsCHEQUE"))
{
    ChequeRegisterTable::configure(m_table, [this] { return m_entityCode; });
}

bool ChequeRegister::isRegistered(const QString &bankCode, const QString &agency,
                                  const QString &account, const QString &chequeNumber)
{
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const bool found = isRegistered(transaction, bankCode, agency, account, chequeNumber);
    transaction.commit();
    return found;
}

bool ChequeRegister::isRegistered(fb::Transaction &transaction, const QString &bankCode,
                                  const QString &agency, const QString &account,
                                  const QString &chequeNumber)
{
    return !fb::queryValue(
                transaction,
                QStringLiteral("SELECT FIRST 1 NUMERO FROM CHEQUE_CONTROLE WHERE ") + sameChequeCondition,
                sameChequeParams(bankCode, agency, account, chequeNumber))
                .isNull();
}

ChequeRegister::DuplicateCheck ChequeRegister::checkDuplicate(const ChequeData &data)
{
    const QString chequeNumber = chequeNumberOfSource(data);
    if (!isRegistered(data.bankCode, data.agency, data.account, chequeNumber))
        return DuplicateCheck::NewCheque;

    const QString question = QStringLiteral("O Cheque Nº ") + chequeNumber + u'\r'
        + QStringLiteral("Banco: ") + data.bankCode + QStringLiteral(" - Agência: ") + data.agency
        + QStringLiteral(" - Conta: ") + data.account + u'\r' + u'\r'
        + QStringLiteral("Já Consta na Lista de Cheques Impresso, Deseja Continuar?");
    if (!m_prompt.confirm(QStringLiteral("Atenção"), question, PromptIcon::Question, No))
        return DuplicateCheck::Stop;

    revive(data.bankCode, data.agency, data.account, chequeNumber);
    return DuplicateCheck::Reprint;
}

std::optional<ChequeRegister::RegisteredCheque> ChequeRegister::registeredCheque(const QString &bankCode,
                                                                                 const QString &agency,
                                                                                 const QString &account,
                                                                                 const QString &chequeNumber)
{
    fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const auto rows = fb::queryRows(transaction,
                                    QStringLiteral("SELECT FIRST 1 FAVORECIDO, VALOR, DATA, EXCLUIDO "
                                                   "FROM CHEQUE_CONTROLE WHERE ")
                                        + sameChequeCondition + QStringLiteral(" ORDER BY NUMERO"),
                                    sameChequeParams(bankCode, agency, account, chequeNumber));
    transaction.commit();
    if (rows.empty())
        return std::nullopt;
    const QVariantList &row = rows.front();
    return RegisteredCheque{row[0].toString(), row[1].toDouble(), row[2].toDate(), !row[3].toString().isEmpty()};
}

void ChequeRegister::revive(const QString &bankCode, const QString &agency, const QString &account,
                            const QString &chequeNumber)
{
    fb::Transaction transaction = m_attachment.begin(m_saveOptions);
    fb::execute(transaction,
                QStringLiteral("UPDATE CHEQUE_CONTROLE SET EXCLUIDO = NULL WHERE ") + sameChequeCondition,
                sameChequeParams(bankCode, agency, account, chequeNumber));
    transaction.commit();
}

ChequeRegister::Outcome ChequeRegister::RecordPrintedCheque(const ChequeData &data,
                                                            const QString &printer, bool newCheque)
{
    Outcome outcome;
    if (!newCheque)
        return outcome;
    reportingFailures([&] {
        // One transaction reads the settings and saves the row: one commit per cheque.
        std::optional<fb::Transaction> transaction = m_attachment.begin(m_saveOptions);
        if (!ChequeSettings::read(*transaction).recordsCheques())
            return;
        const QDate today = m_clock.today();
        const ChequeTexts texts = composeCheque(data);
        if (data.sourceKind == SourceKind::Commitment && !data.commitmentNumber.trimmed().isEmpty()) {
            const QString parcel = data.commitmentParcel.trimmed();
            outcome.commitmentCopy = CommitmentCopyRow{data.commitmentNumber,
                                                       parcel.isEmpty() ? QStringLiteral("0") : parcel,
                                                       texts.amount.toDouble()};
        }
        const RegisterEntry entry = RegisterEntry::forCheque(data, texts, printer, today);
        outcome.recorded = claim(*transaction, entry) && save(entry, transaction);
        if (outcome.recorded) {
            m_prompt.show(QStringLiteral("Ok"),
                          QStringLiteral("Cheque salvo na lista com sucesso! \r\nData do Registro: ")
                              + formatDateText(today),
                          PromptIcon::Information);
        }
    });
    return outcome;
}

int ChequeRegister::RecordPrintedCheque(const QList<RegisterEntry> &groupedRows,
                                        const std::function<void(int done, int total)> &progress)
{
    int recorded = 0;
    reportingFailures([&] {
        if (!ChequeSettings::read(m_attachment).recordsCheques())
            return;
        for (const RegisterEntry &entry : groupedRows) {
            std::optional<fb::Transaction> transaction = m_attachment.begin(m_saveOptions);
            if (claim(*transaction, entry) && save(entry, transaction))
                ++recorded;
            if (progress)
                progress(int(&entry - groupedRows.constData()) + 1, int(groupedRows.size()));
        }
        m_prompt.show(QStringLiteral("Ok"), QStringLiteral("Cheques salvos na lista com sucesso!"),
                      PromptIcon::Information);
    });
    return recorded;
}

bool ChequeRegister::claim(fb::Transaction &transaction, const RegisterEntry &entry)
{
    try {
        fb::execute(transaction, claimChequeSql,
                    sameChequeParams(entry.bankCode, entry.agency, entry.account, entry.chequeNumber));
    } catch (const DatabaseError &error) {
        if (!isConcurrentClaim(error))
            throw;
        transaction.rollback();
        return false;
    }
    if (!isRegistered(transaction, entry.bankCode, entry.agency, entry.account, entry.chequeNumber))
        return true;
    transaction.rollback();
    return false;
}

bool ChequeRegister::save(const RegisterEntry &entry, std::optional<fb::Transaction> &transaction)
{
    m_table.close();
    m_table.open(*transaction);
    ChequeRegisterTable::append(m_table, entry);
    // Changes the database refuses are rolled back and left unrecorded, without a message.
    return saveCachedChanges(m_table, m_attachment, transaction, m_saveOptions) == 0;
}

void ChequeRegister::reportingFailures(const std::function<void()> &recording)
{
    // The print that preceded a recording is not undone: its failure is only reported.
    QString failure;
    try {
        recording();
        return;
    } catch (const DatabaseError &error) {
        failure = fb::isConnectionLoss(error) ? fb::connectionLossMessage() : error.message();
    } catch (const Error &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    m_prompt.ask({QStringLiteral("Atenção"), QStringLiteral("Ocorreram problemas:\r\n") + failure,
                  PromptIcon::Warning, Ok, Ok});
}

QString ChequeRegister::fullAccountOf(fb::Attachment &attachment, const QString &account)
{
    const QString trimmed = account.trimmed();
    if (trimmed.isEmpty())
        return {};
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const QVariant contac = fb::queryValue(
        transaction, QStringLiteral("SELECT CONTAC FROM DESCON WHERE CONTA = CAST(? AS VARCHAR(120))"),
        {account.left(120)});
    transaction.commit();
    return contac.toString();
}

} // namespace kivo
