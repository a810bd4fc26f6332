#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace kivo {

// A leaf of a cheque book is a positive integer; its text is the decimal without leading
// zeros. A cheque of the register is "that leaf" when its number, trimmed, is all digits
// and has the leaf's value, so '000123' is leaf 123; a cheque number holding anything but
// digits lies in no book.
struct LeafNumber {
    static std::optional<int> of(const QString &chequeNumber);
    static QString text(int leaf) { return QString::number(leaf); }
    static bool isLeaf(const QString &chequeNumber, int leaf) { return of(chequeNumber) == leaf; }
};

// A leaf's bank, agency, account and number as the ledger's tables store them: trimmed, in
// capitals, cut to their columns, empty for null; a cheque number that is a leaf as the
// leaf's text ('000123' is '123'), so that a leaf has one row whatever its printed form.
struct LeafKey {
    QString bank;
    QString agency;
    QString account;
    QString cheque;

    static LeafKey of(const QString &bank, const QString &agency, const QString &account, const QString &cheque);
    static LeafKey of(const QString &bank, const QString &agency, const QString &account, int leaf)
    {
        return of(bank, agency, account, LeafNumber::text(leaf));
    }
    QVariantList params() const { return {bank, agency, account, cheque}; }
    bool operator==(const LeafKey &) const = default;
};

} // namespace kivo
