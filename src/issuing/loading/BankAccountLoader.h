#pragma once

#include <QVariantMap>

namespace kivo {

class DocumentLoading;

// The cheque's bank and account fields: an account completes its agency and bank, and a bank
// shows the name of its page layout.
class BankAccountLoader {
public:
    explicit BankAccountLoader(DocumentLoading &loading) : m_loading(loading) {}

    void bankLeft();
    void chooseBank();
    void accountLeft();
    void chooseAccount();

private:
    void setBank(const QString &bank);
    // CONTA, AGENCIA and, when it has one, BANCO of an account.
    void setAccount(const QVariantMap &account);

    DocumentLoading &m_loading;
};

} // namespace kivo
