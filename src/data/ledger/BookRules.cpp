/*
 * Decides whether a change to a cheque book is allowed, returning a Portuguese refusal or an empty
 * string. The checks run in order and the first that fails gives the text; leaf ranges include
 * both ends. lowestConsumed picks the lowest consumed leaf in a range that a predicate accepts, so
 * each refusal names the smallest offending leaf.
 */
#include "BookRules.h"

#include <functional>
#include <optional>

namespace kivo {

namespace {

// The lowest consumed leaf of a range that `keep` does not hold, if any.
std::optional<int> lowestConsumed(int first, int last, const QSet<int> &consumed,
                                  const std::function<bool(int)> &leaves)
{
    // QSet has no order, so the whole set is scanned: consumed {40, 12, 30} with range 10 to 35
    // gives 12.
    std::optional<int> lowest;
    for (const int leaf : consumed)
        if (leaf >= first && leaf <= last && leaves(leaf) && (!lowest || leaf < *lowest))
            lowest = leaf;
    return lowest;
}

} // namespace

QString BookRules::refusalToSave(const ChequeBook &edited, const std::optional<ChequeBook> &original,
                                 const QList<ChequeBook> &accountBooks, const QSet<int> &consumed)
{
    // Leaf numbers start at 1.
    if (edited.first < 1 || edited.last < 1)
        return QStringLiteral("A primeira e a última folha do talão devem ser números maiores que zero.");
    if (edited.first > edited.last)
        return QStringLiteral("A primeira folha (%1) não pode ser maior que a última (%2).")
            .arg(edited.first)
            .arg(edited.last);
    // The book is compared with every listed book except those carrying its own id, so an edit is
    // not refused for overlapping its stored self.
    for (const ChequeBook &other : accountBooks)
        if (other.id != edited.id && other.overlaps(edited))
            return QStringLiteral("As folhas %1 a %2 se sobrepõem ao talão de %3 a %4 desta conta.")
                .arg(edited.first)
                .arg(edited.last)
                .arg(other.first)
                .arg(other.last);
    // Only an edit is checked against consumed leaves: leaves of the original that the edited
    // range drops must not be consumed. Original 1 to 50 with leaf 45 used, edited to 1 to 40, is
    // refused naming 45. A new book may cover consumed leaves.
    if (original)
        if (const auto left = lowestConsumed(original->first, original->last, consumed,
                                             [&](int leaf) { return !edited.holds(leaf); }))
            return QStringLiteral("A folha %1 do talão já foi usada ou inutilizada: o talão não pode deixar de "
                                  "incluí-la.")
                .arg(*left);
    return {};
}

QString BookRules::refusalToDelete(const ChequeBook &book, const QSet<int> &consumed)
{
    // Any consumed leaf in the book's range blocks the delete.
    if (const auto used = lowestConsumed(book.first, book.last, consumed, [](int) { return true; }))
        return QStringLiteral("O talão de %1 a %2 não pode ser excluído: a folha %3 já foi usada ou inutilizada.")
            .arg(book.first)
            .arg(book.last)
            .arg(*used);
    return {};
}

QString BookRules::refusalToVoid(const ChequeBook &book, int first, int last, const QSet<int> &consumed)
{
    if (first > last)
        return QStringLiteral("A primeira folha (%1) não pode ser maior que a última (%2).").arg(first).arg(last);
    // Both ends inside the book are enough, since a book's leaves form one unbroken range.
    if (!book.holds(first) || !book.holds(last))
        return QStringLiteral("As folhas a inutilizar devem estar entre %1 e %2, as folhas do talão.")
            .arg(book.first)
            .arg(book.last);
    // No leaf of the range may be consumed already, voided ones included.
    if (const auto used = lowestConsumed(first, last, consumed, [](int) { return true; }))
        return QStringLiteral("A folha %1 já foi usada ou inutilizada: inutilize apenas folhas não usadas.").arg(*used);
    return {};
}

} // namespace kivo
