#pragma once

#include "AccountLeaves.h"

#include <functional>

namespace kivo {

namespace fb {
class Attachment;
}

// The leaf offered for an account's next cheque: the lowest leaf of its books that is
// neither consumed (in the register, live or deleted, or voided) nor taken by a station.
struct LeafOffer {
    int leaf = 0;
    ChequeBook book;
    int freeLeaves = 0; // in all the account's books, this one included
};

// The next leaf of an account, and the claim on it before printing. A station takes a leaf
// by inserting its key row in CHEQUE_CONTROLE_CHAVE, as the register claims a cheque: of
// two stations taking the same leaf at once one waits for the other, finds the row and
// takes the next leaf. A leaf taken and not printed on is given back. On a database without
// the ledger, or for an account without books, nothing is offered and nothing taken.
class NextLeaf {
public:
    // At this many free leaves or fewer the clerk is told that the books are running out.
    static constexpr int FewLeaves = 3;

    explicit NextLeaf(fb::Attachment &attachment) : m_attachment(attachment) {}

    std::optional<LeafOffer> offer(const QString &bank, const QString &agency, const QString &account);
    // The account's books (none on a database without the ledger).
    QList<ChequeBook> books(const QString &bank, const QString &agency, const QString &account);
    bool hasBooks(const QString &bank, const QString &agency, const QString &account)
    {
        return !books(bank, agency, account).isEmpty();
    }
    // Takes `wanted`, or the lowest free leaf above it when another station has it; empty
    // when no leaf from `wanted` on is free.
    std::optional<int> take(const QString &bank, const QString &agency, const QString &account, int wanted);
    // Gives back a leaf taken and not printed on; a leaf the register or a void holds stays.
    void giveBack(const QString &bank, const QString &agency, const QString &account, int leaf);

    // The rule itself: the lowest leaf of `books` from `from` on that is not consumed and not
    // `taken`, with the count of free leaves.
    static std::optional<LeafOffer> lowestFree(const QList<ChequeBook> &books, const QSet<int> &consumed,
                                               const std::function<bool(int)> &taken, int from = 1);
    // What the issuing screen shows beside the number, and the warning of few leaves left.
    static QString bookText(const LeafOffer &offer);
    static QString fewLeavesWarning(const LeafOffer &offer, const QString &account);

private:
    fb::Attachment &m_attachment;
};

} // namespace kivo
