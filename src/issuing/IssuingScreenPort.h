#pragma once

#include "DocumentScreen.h"
#include "PrintScreenPort.h"

#include <QHash>

class QWidget;

namespace kivo {

struct AppContext;
class TDM;
class TImpCheque;

// The issuing screen's side of the document loads (its controls by objectName, its focus and
// cheque tab, the prompt, and the lookup dialogs opened over it) and of the print commands (the
// request it builds, and what a print sets back on it).
class IssuingScreenPort final : public DocumentScreen, public PrintScreenPort {
public:
    IssuingScreenPort(TImpCheque &screen, AppContext &context, TDM &dm, const QHash<QString, QWidget *> &controls);

    QString text(const QString &field) const override;
    void apply(const FieldAssignments &fields) override;
    void moveFocus(const QString &field) override;
    void showChequeTab() override;
    void tell(const QString &message, PromptIcon icon) override;

    std::optional<QVariantMap> chooseCommitment(const QString &dateFilter, const QString &commitmentFilter) override;
    std::optional<QVariantMap> chooseOrderLine(const LookupQuery &query, const QString &typedOrder) override;
    std::optional<QVariant> chooseTransfer(const LookupQuery &query) override;
    std::optional<QVariantMap> chooseRefund(const LookupQuery &query, const QString &typedEntry,
                                            const QString &typedCheque) override;
    std::optional<QVariantMap> chooseBank() override;
    std::optional<QVariantMap> chooseAccount(const QString &bank) override;

    PrintRequest request() override;
    QWidget *window() override;
    void showBankName(const QString &name) override;
    void chooseBank(const QString &bank) override;
    void setChequeNumber(const QString &number) override;
    void setOrderLineNumber(const QString &number) override;
    void setPertoChekMode(int item) override;
    void unmarkQueueRows(const QList<int> &positions) override;
    void close() override;

    // Set while the screen handles a focus change: a focus move asked for then waits until
    // the change is over, or Qt would undo it.
    bool focusChanging = false;

private:
    TImpCheque &m_screen;
    AppContext &m_context;
    TDM &m_dm;
    const QHash<QString, QWidget *> &m_controls;
};

} // namespace kivo
