/*
 * Settles, before a new cheque prints, which leaf of its account's registered cheque books it goes
 * on, using NextLeaf to read the books and to take or give back a leaf for this station. claim
 * takes the leaf and keeps it with the cheque in m_taken and m_cheque. giveBackUnless, called once
 * the print is over, frees that leaf when nothing was printed on it.
 */
#include "LeafClaim.h"

#include "context/Prompt.h"
#include "ledger/NextLeaf.h"

namespace kivo {

// When the account has books, a number that does not read as a leaf counts as outside, the same as
// one that no book holds. With no books, nothing is outside.
bool LeafClaim::outsideBooks(const QString &bank, const QString &agency, const QString &account,
                             const QString &number)
{
    const QList<ChequeBook> books = NextLeaf(m_attachment).books(bank, agency, account);
    if (books.isEmpty())
        return false;
    const std::optional<int> leaf = LeafNumber::of(number);
    for (const ChequeBook &book : books)
        if (leaf && book.holds(*leaf))
            return false;
    return true;
}

std::optional<QString> LeafClaim::claim(const ChequeData &cheque)
{
    const QString number = chequeNumberOfSource(cheque);
    NextLeaf leaves(m_attachment);
    if (leaves.books(cheque.bankCode, cheque.agency, cheque.account).isEmpty())
        return number;
    const std::optional<int> leaf = LeafNumber::of(number);
    // Past this test the number reads as a leaf that some book holds, so *leaf below is always
    // set.
    if (outsideBooks(cheque.bankCode, cheque.agency, cheque.account, number)) {
        if (!m_prompt.confirm(QStringLiteral("Atenção"),
                              QStringLiteral("O cheque Nº %1 não está em nenhum talão cadastrado da conta %2.\r\n"
                                             "Deseja imprimi-lo assim mesmo?")
                                  .arg(number, cheque.account),
                              PromptIcon::Question, No))
            return std::nullopt;
        return number;
    }
    const std::optional<int> taken = leaves.take(cheque.bankCode, cheque.agency, cheque.account, *leaf);
    // A number that equals the cheque's own chequeNumber is the only kind that may be swapped for
    // the leaf that take returned.
    const bool typedHere = number == cheque.chequeNumber;
    if (taken == leaf) {
        m_taken = taken;
        m_cheque = cheque;
        return number;
    }
    if (taken && typedHere) {
        m_taken = taken;
        m_cheque = cheque;
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("A folha %1 foi tomada por outra estação. O cheque será impresso na folha %2: "
                                     "coloque-a na impressora.")
                          .arg(*leaf)
                          .arg(*taken),
                      PromptIcon::Information);
        return LeafNumber::text(*taken);
    }
    if (taken) // a number the document brought is not changed here
        leaves.giveBack(cheque.bankCode, cheque.agency, cheque.account, *taken);
    // A take that returned nothing means no leaf is free from this one onward in the account's
    // books, hence the second message.
    m_prompt.show(QStringLiteral("Atenção"),
                  taken ? QStringLiteral("A folha %1 da conta %2 foi tomada por outra estação. Nada foi impresso.")
                              .arg(*leaf)
                              .arg(cheque.account)
                        : QStringLiteral("Não há folha livre a partir da %1 nos talões da conta %2. Cadastre o próximo "
                                         "talão em \"Talões de Cheques\". Nada foi impresso.")
                              .arg(*leaf)
                              .arg(cheque.account),
                  PromptIcon::Warning);
    return std::nullopt;
}

void LeafClaim::giveBackUnless(bool printed)
{
    // m_taken is cleared either way, so a second call gives nothing back twice.
    if (m_taken && !printed)
        NextLeaf(m_attachment).giveBack(m_cheque.bankCode, m_cheque.agency, m_cheque.account, *m_taken);
    m_taken.reset();
}

QString LeafClaim::outsideBooksMessage(const QStringList &cheques)
{
    if (cheques.isEmpty())
        return {};
    return QStringLiteral("Os cheques abaixo não estão em nenhum talão cadastrado de suas contas:\r\n%1")
        .arg(cheques.join(QStringLiteral("\r\n")));
}

} // namespace kivo
