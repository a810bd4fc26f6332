#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace kivo {

// One book of leaves of a bank account (a row of CHEQUE_TALAO): its first and last leaf.
struct ChequeBook {
    int id = 0; // 0 for a book not saved yet
    std::optional<int> entity;
    QString bank;
    QString agency;
    QString account;
    int first = 0;
    int last = 0;
    QDate receivedOn;
    QString notes;

    int size() const { return last - first + 1; }
    bool holds(int leaf) const { return leaf >= first && leaf <= last; }
    bool overlaps(const ChequeBook &other) const { return first <= other.last && other.first <= last; }
};

} // namespace kivo
