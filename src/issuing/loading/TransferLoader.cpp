/*
 * Loads a bank transfer into the issuing screen from its number, its cheque's number, the lookup,
 * or the command line. load reads the transfer, fills the screen with DocumentFills::transfer
 * using the city and municipality name, then calls fillFromEarlierCheque with type "T". Unlike
 * RefundLoader, it keeps no in-lookup flag and reads fields with typed() directly.
 */
#include "TransferLoader.h"

#include "DocumentFills.h"
#include "DocumentLoading.h"
#include "SourceDocuments.h"

namespace kivo {

namespace {

const QString payeeField = QStringLiteral("edFavorecido");

} // namespace

// numberLeft passes false so that a miss opens the lookup without clearing. The other callers
// clear with transferNotFound.
bool TransferLoader::load(const QVariant &number, bool clearWhenMissing)
{
    SourceDocuments &documents = m_loading.documents();
    const auto row = documents.transfer(number);
    if (!row) {
        if (clearWhenMissing)
            m_loading.clear(DocumentFills::transferNotFound());
        return false;
    }
    const FieldAssignments fields = DocumentFills::transfer(*row, documents.city(), documents.municipalityName());
    m_loading.screen().apply(fields);
    // The register key is the number the fill placed in edTransf, not the argument as given.
    m_loading.fillFromEarlierCheque(QStringLiteral("T"), fields.value(QStringLiteral("edTransf")), QString());
    return true;
}

void TransferLoader::choose(const LookupQuery &query)
{
    if (const auto number = m_loading.screen().chooseTransfer(query))
        load(*number, true);
}

void TransferLoader::numberLeft()
{
    const QString number = m_loading.typed(QStringLiteral("edTransf"));
    if (number.isEmpty())
        return;
    // An unknown or non-numeric number opens the full lookup instead of showing a message.
    if (!load(number, false))
        choose(m_loading.documents().transferLookup());
    m_loading.screen().moveFocus(payeeField);
}

void TransferLoader::lookup()
{
    choose(m_loading.documents().transferLookup());
    m_loading.screen().moveFocus(payeeField);
}

void TransferLoader::chequeSearched()
{
    const QString number = m_loading.typed(QStringLiteral("edNumCheque"));
    if (number.isEmpty())
        return;
    const QList<QVariantMap> transfers = m_loading.documents().transfersOfCheque(number);
    if (transfers.isEmpty()) {
        m_loading.screen().tell(QStringLiteral("Número do Cheque não Encontrado em Transferências"),
                                PromptIcon::Information);
        m_loading.clear(DocumentFills::transferNotFound());
    } else if (transfers.size() == 1) {
        // A single match loads by its NTRANSF, so the same read as the other paths fills the
        // screen.
        load(transfers.first().value(QStringLiteral("NTRANSF")), true);
    } else {
        choose(m_loading.documents().transferLookupOfCheque(number));
    }
    m_loading.screen().moveFocus(payeeField);
}

void TransferLoader::commandLine(const QString &number)
{
    SourceDocuments &documents = m_loading.documents();
    // This fill passes no municipality name and skips fillFromEarlierCheque. A missing transfer
    // leaves the screen untouched.
    if (const auto row = documents.transfer(number))
        m_loading.screen().apply(DocumentFills::transfer(*row, documents.city(), QString()));
}

} // namespace kivo
