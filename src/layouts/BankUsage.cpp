/*
 * Finds what still refers to a bank code and turns it into a refusal message. of() runs two
 * queries with the same bank condition: the accounts in DESCON, and the live and deleted cheques
 * in CHEQUE_CONTROLE. inUse() and refusal() then work only on those stored results.
 */
#include "BankUsage.h"

#include "module/TDM.h"

namespace kivo {

namespace {

// Accounts named in the message; the rest are counted.
constexpr qsizetype namedAccounts = 10;

// For example, plural(1, "conta", "contas") gives "1 conta" and a count of 3 gives "3 contas".
QString plural(int count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? one : many);
}

// The condition on a bank column that finds the bank, and its parameter.
std::pair<QString, QVariant> sameBank(const QString &bank)
{
    // A numeric code is compared as a number against columns that hold only digits. So "1" finds
    // "001". Columns with other characters yield NULL and never match.
    bool isNumber = false;
    const qlonglong number = bank.trimmed().toLongLong(&isNumber);
    if (isNumber)
        return {QStringLiteral("CASE WHEN TRIM(BANCO) SIMILAR TO '[0-9]+' THEN CAST(TRIM(BANCO) AS BIGINT) END = ?"),
                number};
    // Any other code must equal the column exactly after trimming.
    return {QStringLiteral("TRIM(BANCO) = ?"), bank.trimmed()};
}

} // namespace

BankUsage::BankUsage(QStringList accounts, int liveCheques, int deletedCheques)
    : m_accounts(std::move(accounts)), m_liveCheques(liveCheques), m_deletedCheques(deletedCheques)
{
}

BankUsage BankUsage::of(TDM &dm, const QString &bank)
{
    const auto [condition, code] = sameBank(bank);
    QStringList accounts;
    for (const QVariantList &row :
         dm.queryRows(QStringLiteral("SELECT CONTA FROM DESCON WHERE %1 ORDER BY CONTA").arg(condition), {code}))
        accounts << row.value(0).toString();
    // The first count takes every cheque and the second only those marked EXCLUIDO = 'S'. Live
    // cheques are the difference, so 7 in all with 2 deleted gives 5 live.
    const std::vector<QVariantList> cheques = dm.queryRows(
        QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN EXCLUIDO = 'S' THEN 1 END) FROM CHEQUE_CONTROLE WHERE %1")
            .arg(condition),
        {code});
    const int all = cheques.front().value(0).toInt();
    const int deleted = cheques.front().value(1).toInt();
    return BankUsage(accounts, all - deleted, deleted);
}

bool BankUsage::inUse() const
{
    // Deleted cheques count as use as well.
    return !m_accounts.isEmpty() || m_liveCheques + m_deletedCheques > 0;
}

std::optional<QString> BankUsage::refusal(const QString &bank) const
{
    if (!inUse())
        return std::nullopt;
    QString text = QStringLiteral("O banco %1 não pode ser excluído porque existem registros que dependem dele:")
                       .arg(bank.trimmed());
    if (!m_accounts.isEmpty()) {
        // Only the first ten accounts are named. With 13 the list ends with " e mais 3".
        QString names = m_accounts.mid(0, namedAccounts).join(QStringLiteral(", "));
        if (m_accounts.size() > namedAccounts)
            names += QStringLiteral(" e mais %1").arg(m_accounts.size() - namedAccounts);
        text += QStringLiteral("\n- ") + plural(int(m_accounts.size()), "conta", "contas") + QStringLiteral(": ") +
                names;
    }
    // The total includes the deleted cheques, and those are then noted in parentheses, as in "4
    // cheques impressos (1 excluído da lista)".
    const int cheques = m_liveCheques + m_deletedCheques;
    if (cheques > 0) {
        text += QStringLiteral("\n- ") + plural(cheques, "cheque impresso", "cheques impressos");
        if (m_deletedCheques > 0)
            text += QStringLiteral(" (") +
                    plural(m_deletedCheques, "excluído da lista", "excluídos da lista") + QLatin1Char(')');
    }
    return text + QStringLiteral("\n\nO banco continua cadastrado.");
}

} // namespace kivo
