#pragma once

#include "FieldAssignments.h"
#include "LookupQuery.h"
#include "context/Prompt.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace kivo {

// The issuing screen as the document loads see it: its fields by objectName, the focus, the
// cheque tab, the prompt, and the lookups in which the user chooses a row. The screen is one
// side of it; the loaders' tests are the other.
class DocumentScreen {
public:
    virtual ~DocumentScreen() = default;

    // The text of a field, label or memo.
    virtual QString text(const QString &field) const = 0;
    virtual void apply(const FieldAssignments &fields) = 0;
    virtual void moveFocus(const QString &field) = 0;
    virtual void showChequeTab() = 0;
    virtual void tell(const QString &message, PromptIcon icon) = 0;

    // The lookups: the chosen row, nothing when the user closed the lookup without one.
    virtual std::optional<QVariantMap> chooseCommitment(const QString &dateFilter, const QString &commitmentFilter) = 0;
    virtual std::optional<QVariantMap> chooseOrderLine(const LookupQuery &query, const QString &typedOrder) = 0;
    // The chosen transfer's number.
    virtual std::optional<QVariant> chooseTransfer(const LookupQuery &query) = 0;
    virtual std::optional<QVariantMap> chooseRefund(const LookupQuery &query, const QString &typedEntry,
                                                    const QString &typedCheque) = 0;
    // BANCO and NOME of the bank chosen in the bank list.
    virtual std::optional<QVariantMap> chooseBank() = 0;
    // CONTA, AGENCIA and BANCO of the account chosen in the account list of `bank`.
    virtual std::optional<QVariantMap> chooseAccount(const QString &bank) = 0;
};

} // namespace kivo
