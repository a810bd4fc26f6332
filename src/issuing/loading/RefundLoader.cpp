/*
 * Loads a revenue refund into the issuing screen through DocumentLoading. Each path reads a row
 * from SourceDocuments, fills the screen with DocumentFills::refund, then calls
 * fillFromEarlierCheque with type "R", keyed by the entry number. The entry-field and cheque-field
 * handlers go through startLoad together with m_inLookup. lookup and the several-refunds case of
 * chequeSearched raise m_inLookup while the lookup is open, and a scope guard lowers it on every
 * way out. A missing refund shows notFoundText, clears the screen with refundNotFound and sends
 * focus back to the entry field.
 */
#include "RefundLoader.h"

#include "DocumentFills.h"
#include "DocumentLoading.h"
#include "CommandLineLoad.h"
#include "SourceDocuments.h"

#include <QScopeGuard>

namespace kivo {

namespace {

const QString entryField = QStringLiteral("edReceita");
const QString notFoundText = QStringLiteral("Número da Receita de Restituição. não Encontrada");

} // namespace

void RefundLoader::load(const QVariantMap &row)
{
    // Loads from the entry field, cheque field and lookup use DateRule::WhenEmpty. Only
    // commandLine passes DateRule::Always.
    m_loading.screen().apply(DocumentFills::refund(row, DocumentFills::DateRule::WhenEmpty, m_loading.dateEmpty()));
}

void RefundLoader::notFound()
{
    m_loading.clear(DocumentFills::refundNotFound());
}

void RefundLoader::numberLeft()
{
    const auto typed = m_loading.startLoad(entryField, m_inLookup);
    if (!typed)
        return;
    const QString &number = *typed;
    DocumentScreen &screen = m_loading.screen();
    const auto row = m_loading.documents().refund(number);
    if (!row) {
        screen.tell(notFoundText, PromptIcon::Information);
        notFound();
        screen.moveFocus(entryField);
        return;
    }
    load(*row);
    // There is no second register key, so earlierCheque matches any REF_CHAVE2.
    m_loading.fillFromEarlierCheque(QStringLiteral("R"), number, QString());
}

bool RefundLoader::choose(const LookupQuery &query, const QString &typedEntry, const QString &typedCheque)
{
    const auto chosen = m_loading.screen().chooseRefund(query, typedEntry, typedCheque);
    if (!chosen)
        return false;
    // The lookup's rows hold only NLANC, CONTA, CHEQUE, DTLAN and VAREC. The full row is therefore
    // read again by its entry, after the chosen entry and cheque are shown.
    const QString entry = displayText(chosen->value(QStringLiteral("NLANC")));
    FieldAssignments fields;
    fields.set(entryField, entry);
    fields.set(QStringLiteral("edChequeR"), displayText(chosen->value(QStringLiteral("CHEQUE"))));
    fields.set(QStringLiteral("varCHEQNLANC"), entry);
    m_loading.screen().apply(fields);
    if (const auto row = m_loading.documents().refund(entry))
        load(*row);
    // This runs even when refund(entry) finds nothing; the fields set above stay.
    m_loading.fillFromEarlierCheque(QStringLiteral("R"), entry, QString());
    return true;
}

void RefundLoader::lookup()
{
    m_loading.screen().showChequeTab();
    m_loading.clearChequeFields();
    m_inLookup = true;
    const auto done = qScopeGuard([this] { m_inLookup = false; });
    choose(m_loading.documents().refundLookup(m_loading.typedDate(QStringLiteral("de"))), m_loading.typed(entryField),
           QString());
    // Focus moves to the bank field whether or not a line was chosen.
    m_loading.screen().moveFocus(QStringLiteral("edBanco"));
}

void RefundLoader::chequeSearched()
{
    const auto typed = m_loading.startLoad(QStringLiteral("edChequeR"), m_inLookup);
    if (!typed)
        return;
    const QString &number = *typed;
    DocumentScreen &screen = m_loading.screen();
    const QList<QVariantMap> refunds = m_loading.documents().refundsOfCheque(number);
    if (refunds.isEmpty()) {
        screen.tell(notFoundText, PromptIcon::Information);
        notFound();
        screen.moveFocus(entryField);
        return;
    }
    // A single match loads at once. The cheque field keeps the number as typed.
    if (refunds.size() == 1) {
        const QString entry = displayText(refunds.first().value(QStringLiteral("NLANC")));
        m_loading.set(entryField, entry);
        load(refunds.first());
        m_loading.fillFromEarlierCheque(QStringLiteral("R"), entry, QString());
        return;
    }
    m_inLookup = true;
    const auto done = qScopeGuard([this] { m_inLookup = false; });
    // A closed lookup with no choice clears the screen like a missing refund, but shows no
    // message.
    if (!choose(m_loading.documents().refundLookupOfCheque(number), QString(), number))
        notFound();
    screen.moveFocus(QStringLiteral("edBanco"));
}

void RefundLoader::commandLine(const CommandLineLoad &load)
{
    // The entry is shown as given, a whole number or not.
    m_loading.set(entryField, load.document);
    const int number = load.number();
    SourceDocuments &documents = m_loading.documents();
    // revenueEntry skips refundConditions, so any revenue entry of that number fills the screen.
    // When none is found, only the entry and the city are set.
    if (const auto row = documents.revenueEntry(number))
        m_loading.screen().apply(DocumentFills::refund(*row, DocumentFills::DateRule::Always, m_loading.dateEmpty()));
    m_loading.set(QStringLiteral("edCidade"), documents.city());
}

} // namespace kivo
