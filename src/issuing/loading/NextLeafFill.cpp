/*
 * Offers the account's next free cheque leaf, and names the cheque book of the number shown, using
 * the NextLeaf read through SourceDocuments. It runs after the earlier-cheque fill, so it sees the
 * bank, agency, account and number that fill left. The book label is compared with what the screen
 * shows and written only when it differs.
 */
#include "NextLeafFill.h"

#include "DocumentLoading.h"
#include "SourceDocuments.h"
#include "ledger/NextLeaf.h"

namespace kivo {

namespace {
const QString bookLabel = QStringLiteral("lblTalao");
const QString numberField = QStringLiteral("edCheque");
} // namespace

QString NextLeafFill::outsideText()
{
    return QStringLiteral("Fora dos talões da conta");
}

void NextLeafFill::fill()
{
    const QString bank = m_loading.typed(QStringLiteral("edBanco"));
    const QString agency = m_loading.typed(QStringLiteral("edAgencia"));
    const QString account = m_loading.typed(QStringLiteral("edConta"));
    QString label;
    NextLeaf leaves = m_loading.documents().nextLeaf();
    // All three must be non-blank; otherwise the label stays empty, and lblTalao is cleared only
    // if it showed some text.
    if (!bank.isEmpty() && !agency.isEmpty() && !account.isEmpty()) {
        const QString number = m_loading.typed(numberField);
        if (number.isEmpty()) {
            // With no offer for the account nothing is written and the label stays empty.
            if (const std::optional<LeafOffer> offer = leaves.offer(bank, agency, account)) {
                m_loading.set(numberField, LeafNumber::text(offer->leaf));
                label = NextLeaf::bookText(*offer);
                // The warning is shown when the free leaves are at or below FewLeaves.
                if (offer->freeLeaves <= NextLeaf::FewLeaves)
                    m_loading.screen().tell(NextLeaf::fewLeavesWarning(*offer, account), PromptIcon::Warning);
            }
        } else if (const QList<ChequeBook> books = leaves.books(bank, agency, account); !books.isEmpty()) {
            // The label starts as outside the books and is replaced by the text of a book that
            // holds the number; a number that is not a leaf number keeps the outside text, and
            // when several books hold it the last one wins.
            label = outsideText();
            const std::optional<int> leaf = LeafNumber::of(number);
            for (const ChequeBook &book : books)
                if (leaf && book.holds(*leaf))
                    label = NextLeaf::bookText(LeafOffer{*leaf, book, 0});
        }
    }
    // Only a change is written: accounts without books never see the label.
    if (label != m_loading.text(bookLabel))
        m_loading.set(bookLabel, label);
}

} // namespace kivo
