/*
 * Fills the cheque's bank and account fields through the shared DocumentLoading, either from typed
 * codes or from the screen's pickers. bankLeft and accountLeft look up what was typed and then
 * call fillNextLeaf(). The choose handlers open a picker and, when something is chosen, fill the
 * fields and move focus on.
 */
#include "BankAccountLoader.h"

#include "DocumentLoading.h"
#include "SourceDocuments.h"

namespace kivo {

namespace {

const QString bankField = QStringLiteral("edBanco");
const QString bankName = QStringLiteral("lblBanco");

QString valueOf(const QVariantMap &row, const char *column)
{
    return displayText(row.value(QLatin1String(column)));
}

} // namespace

void BankAccountLoader::setBank(const QString &bank)
{
    m_loading.set(bankField, bank);
    // The name label shows the layout name looked up for the code, not a bank name column.
    m_loading.set(bankName, m_loading.documents().layoutName(bank));
}

void BankAccountLoader::setAccount(const QVariantMap &account)
{
    m_loading.set(QStringLiteral("edConta"), valueOf(account, "CONTA"));
    m_loading.set(QStringLiteral("edAgencia"), valueOf(account, "AGENCIA"));
    // A blank BANCO leaves the bank fields as they were.
    const QString bank = valueOf(account, "BANCO").trimmed();
    if (!bank.isEmpty())
        setBank(bank);
}

void BankAccountLoader::bankLeft()
{
    // Recomputed from whatever code is in the field, even when it is empty.
    m_loading.set(bankName, m_loading.documents().layoutName(m_loading.text(bankField)));
    m_loading.fillNextLeaf();
}

void BankAccountLoader::chooseBank()
{
    const auto bank = m_loading.screen().chooseBank();
    if (!bank)
        return;
    m_loading.set(bankField, valueOf(*bank, "BANCO"));
    // Here the label takes the row's NOME instead of the layout name, and fillNextLeaf() is not
    // called.
    m_loading.set(bankName, valueOf(*bank, "NOME"));
    m_loading.screen().moveFocus(QStringLiteral("edValorCH"));
}

void BankAccountLoader::accountLeft()
{
    // An unknown account leaves the fields unchanged, but the next field is still filled.
    if (const auto account = m_loading.documents().account(m_loading.text(QStringLiteral("edConta"))))
        setAccount(*account);
    m_loading.fillNextLeaf();
}

void BankAccountLoader::chooseAccount()
{
    // The current bank code goes to the picker; cancelling changes nothing.
    const auto account = m_loading.screen().chooseAccount(m_loading.text(bankField));
    if (!account)
        return;
    setAccount(*account);
    m_loading.fillNextLeaf();
    m_loading.screen().moveFocus(QStringLiteral("edCheque"));
}

} // namespace kivo
