#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kivo {

class TDM;

// What still uses a bank of the register: the accounts that name it and the printed cheques
// recorded on it, live or deleted (a deleted cheque comes back when it is printed again).
// Neither table has a key to BANCOS, so the register checks before deleting a bank: a
// deleted bank would take its cheques' name out of the lists and reports.
class BankUsage {
public:
    BankUsage(QStringList accounts, int liveCheques, int deletedCheques);

    // Reads every entity's accounts and the whole register. A code that is a number matches
    // it written with or without leading zeros ("1" and "001"), as the account list does.
    static BankUsage of(TDM &dm, const QString &bank);

    bool inUse() const;
    // Why the bank cannot be deleted, naming what uses it; nothing when nothing does.
    std::optional<QString> refusal(const QString &bank) const;

private:
    QStringList m_accounts;
    int m_liveCheques;
    int m_deletedCheques;
};

} // namespace kivo
