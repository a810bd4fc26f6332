/*
 * Finds and claims an account's next free cheque leaf. lowestFree holds the rule and takes a
 * `taken` probe. offer supplies a probe that only reads CHEQUE_CONTROLE_CHAVE, inside a read-only
 * transaction. take supplies a probe that inserts the key row, so the first leaf found free is
 * claimed by the same call. giveBack deletes that claim when the leaf was not consumed. On a
 * database without the ledger's objects, offer and books return nothing instead of failing.
 */
#include "NextLeaf.h"

#include "DatabaseError.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "register/ChequeRegister.h"
#include "register/RegisterFailures.h"

#include <algorithm>

namespace kivo {

namespace {

// This only probes for the key row and never takes it, so offering a leaf claims nothing.
const QString keyRowSql = QStringLiteral(
    "SELECT 1 FROM CHEQUE_CONTROLE_CHAVE WHERE CHEQUE = ? AND BANCO = ? AND AGENCIA = ? AND CONTA = ?");

QVariantList keyParams(const LeafKey &account, int leaf)
{
    // The leaf goes in as its canonical text, the form LeafKey stores, so the probe matches rows
    // written for '000123' as '123'.
    return {LeafNumber::text(leaf), account.bank, account.agency, account.account};
}

} // namespace

// The free count is the size of every book minus each consumed leaf that lies in a book. Leaves
// taken by stations still count as free. `taken` is called only for leaves not consumed, in book
// order, and stops at the first free one.
std::optional<LeafOffer> NextLeaf::lowestFree(const QList<ChequeBook> &books, const QSet<int> &consumed,
                                              const std::function<bool(int)> &taken, int from)
{
    std::optional<LeafOffer> offer;
    int free = 0;
    for (const ChequeBook &book : books)
        free += book.size();
    // Books are in the order of their first leaf and never overlap: one search per consumed leaf.
    for (const int leaf : consumed) {
        // upper_bound returns the first book starting after the leaf. Example: with books starting
        // at 1 and 21, leaf 15 gives the book at 21, and holds(15) on the book at 1 decides
        // whether it is subtracted.
        const auto after = std::upper_bound(books.begin(), books.end(), leaf,
                                            [](int value, const ChequeBook &book) { return value < book.first; });
        if (after != books.begin() && std::prev(after)->holds(leaf))
            --free;
    }
    for (const ChequeBook &book : books)
        for (int leaf = std::max(book.first, from); leaf <= book.last && !offer; ++leaf)
            if (!consumed.contains(leaf) && !taken(leaf))
                offer = LeafOffer{leaf, book, 0};
    // freeLeaves is filled only when a leaf is offered; when nothing is free there is no offer to
    // carry the count.
    if (offer)
        offer->freeLeaves = free;
    return offer;
}

std::optional<LeafOffer> NextLeaf::offer(const QString &bank, const QString &agency, const QString &account)
{
    try {
        fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
        const AccountLeaves leaves = AccountLeaves::read(transaction, bank, agency, account);
        if (leaves.books.isEmpty())
            return std::nullopt;
        fb::Statement keyRow(transaction, keyRowSql);
        // Each probe runs the same prepared statement. The cursor is closed so the next leaf can
        // execute it again.
        const auto taken = [&](int leaf) {
            keyRow.execute(keyParams(leaves.account, leaf));
            const bool found = keyRow.next();
            keyRow.closeCursor();
            return found;
        };
        std::optional<LeafOffer> offer = lowestFree(leaves.books, leaves.consumed, taken);
        transaction.commit();
        return offer;
    } catch (const DatabaseError &error) {
        if (isMissingObject(error))
            return std::nullopt;
        throw;
    }
}

QList<ChequeBook> NextLeaf::books(const QString &bank, const QString &agency, const QString &account)
{
    try {
        fb::Transaction transaction = m_attachment.begin(fb::TransactionOptions::readOnlyCommitted());
        // An empty cheque gives a key holding only the normalized bank, agency and account.
        QList<ChequeBook> found = AccountLeaves::booksOf(transaction, LeafKey::of(bank, agency, account, QString()));
        transaction.commit();
        return found;
    } catch (const DatabaseError &error) {
        if (isMissingObject(error))
            return {};
        throw;
    }
}

std::optional<int> NextLeaf::take(const QString &bank, const QString &agency, const QString &account, int wanted)
{
    // Unlike offer, no missing-object fallback is caught here, so errors reach the caller.
    fb::Transaction transaction = m_attachment.begin(ChequeRegister::recordingOptions({}));
    const AccountLeaves leaves = AccountLeaves::read(transaction, bank, agency, account);
    fb::Statement savepoint(transaction, QStringLiteral("SAVEPOINT KIVO_FOLHA"));
    fb::Statement undo(transaction, QStringLiteral("ROLLBACK TO SAVEPOINT KIVO_FOLHA"));
    fb::Statement claim(transaction, QStringLiteral("INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) "
                                                    "VALUES (?, ?, ?, ?)"));
    // A leaf whose key row another station holds or has written is taken: the insert waits
    // for that station, then fails on the key.
    const auto taken = [&](int leaf) {
        // A savepoint is set before each insert. A failed claim rolls back to it, undoing only
        // that attempt, and the search goes on to the next leaf.
        savepoint.execute();
        try {
            claim.execute(keyParams(leaves.account, leaf));
            return false;
        } catch (const DatabaseError &error) {
            // Only a concurrent claim marks the leaf as taken; any other error leaves the loop and
            // the method.
            if (!isConcurrentClaim(error))
                throw;
            undo.execute();
            return true;
        }
    };
    const std::optional<LeafOffer> offer = lowestFree(leaves.books, leaves.consumed, taken, wanted);
    // The commit keeps the one successful insert as the station's claim. With no offer, only
    // undone attempts remain.
    transaction.commit();
    if (!offer)
        return std::nullopt;
    return offer->leaf;
}

void NextLeaf::giveBack(const QString &bank, const QString &agency, const QString &account, int leaf)
{
    fb::Transaction transaction = m_attachment.begin(ChequeRegister::recordingOptions({}));
    const AccountLeaves leaves = AccountLeaves::read(transaction, bank, agency, account);
    // A consumed leaf (in the register or voided) keeps its key row; only a leaf taken and never
    // used is released.
    if (!leaves.consumed.contains(leaf))
        fb::execute(transaction, QStringLiteral("DELETE FROM CHEQUE_CONTROLE_CHAVE WHERE CHEQUE = ? AND BANCO = ? "
                                                "AND AGENCIA = ? AND CONTA = ?"),
                    keyParams(leaves.account, leaf));
    transaction.commit();
}

QString NextLeaf::bookText(const LeafOffer &offer)
{
    return QStringLiteral("Talão %1 a %2").arg(offer.book.first).arg(offer.book.last);
}

QString NextLeaf::fewLeavesWarning(const LeafOffer &offer, const QString &account)
{
    return QStringLiteral("Restam apenas %1 folha(s) livre(s) nos talões da conta %2. Cadastre o próximo talão em "
                          "\"Talões de Cheques\".")
        .arg(offer.freeLeaves)
        .arg(account);
}

} // namespace kivo
