/*
 * Loads a payment order's cheque line onto the issuing screen from the order number, from a cheque
 * number, from the order lookup, or from a line of the grid. Every path that finds a line applies
 * DocumentFills::orderLine or gridLine; all except the grid then fill the cheque from an earlier
 * one of type "O". m_inLookup is raised while a lookup is open and reset by a scope guard, and
 * numberLeft and chequeSearched do nothing while it is set.
 */
#include "PaymentOrderLoader.h"

#include "DocumentFills.h"
#include "DocumentLoading.h"
#include "SourceDocuments.h"

#include <QScopeGuard>

namespace kivo {

namespace {

const QString order = QStringLiteral("edOrdem");
const QString orderCheque = QStringLiteral("edChequeO");
const QString loadedCheque = QStringLiteral("varCHEQUE");
const QString orderNotFoundText = QStringLiteral("Número de Ordem de Pagto. não Encontrada");

} // namespace

void PaymentOrderLoader::loadLine(const QVariantMap &line, bool dateAlways)
{
    // dateEmpty is read before the fill is applied, so WhenEmpty depends on the date as the screen
    // held it.
    m_loading.screen().apply(DocumentFills::orderLine(
        line, dateAlways ? DocumentFills::DateRule::Always : DocumentFills::DateRule::WhenEmpty, m_loading.dateEmpty()));
}

void PaymentOrderLoader::notFound()
{
    m_loading.clear(DocumentFills::orderNotFound());
}

void PaymentOrderLoader::numberLeft()
{
    const auto typed = m_loading.startLoad(order, m_inLookup);
    if (!typed)
        return;
    const QString &number = *typed;
    DocumentScreen &screen = m_loading.screen();
    // Two or more cheque lines under the number go straight to the lookup; one line loads; none is
    // reported as not found.
    if (m_loading.documents().chequeLineCount(number) >= 2) {
        lookup();
        return;
    }
    const auto line = m_loading.documents().orderLine(number);
    if (!line) {
        screen.tell(orderNotFoundText, PromptIcon::Information);
        notFound();
        // After the not-found clear, the focus goes back to the order field.
        screen.moveFocus(order);
        return;
    }
    // A line loaded by its number always replaces the date.
    loadLine(*line, true);
    m_loading.fillFromEarlierCheque(QStringLiteral("O"), number, QString());
}

bool PaymentOrderLoader::choose(const LookupQuery &query, const QString &typedOrder)
{
    const auto row = m_loading.screen().chooseOrderLine(query, typedOrder);
    if (!row)
        return false;
    // The chosen order and cheque are written before the line is read, so the screen shows the
    // choice, and the earlier-cheque fill runs for that order even when the line cannot be read.
    const QString chosenOrder = displayText(row->value(QStringLiteral("ORDPG")));
    const QString cheque = displayText(row->value(QStringLiteral("CHEQN")));
    FieldAssignments chosen;
    chosen.set(order, chosenOrder);
    chosen.set(orderCheque, cheque);
    chosen.set(loadedCheque, cheque);
    m_loading.screen().apply(chosen);
    // The row names its line by key: one order may hold the same number on two accounts, or
    // several lines still without a number.
    const auto key = OrderLineKey::fromTexts(displayText(row->value(QStringLiteral("CHAVE_ORDPG"))),
                                             displayText(row->value(QStringLiteral("CHEQORD"))));
    // A row whose key is not two whole numbers, or whose line is not read, loads nothing, but the
    // choice still counts and true is returned.
    if (const auto line = key ? m_loading.documents().orderLine(*key) : std::nullopt)
        loadLine(*line, false);
    m_loading.fillFromEarlierCheque(QStringLiteral("O"), chosenOrder, QString());
    return true;
}

void PaymentOrderLoader::lookup()
{
    // The cheque fields and the loaded line are cleared before the lookup opens, so closing it
    // without a choice leaves them empty; the focus moves to edBanco either way.
    m_loading.screen().showChequeTab();
    m_loading.clearChequeFields();
    m_loading.clear(DocumentFills::loadedOrderLine());
    m_inLookup = true;
    const auto done = qScopeGuard([this] { m_inLookup = false; });
    // The date filter comes from the field "de" and is invalid when that field is not fully typed.
    choose(m_loading.documents().orderLookup(m_loading.typedDate(QStringLiteral("de"))), m_loading.typed(order));
    m_loading.screen().moveFocus(QStringLiteral("edBanco"));
}

void PaymentOrderLoader::chequeSearched()
{
    const QString number = m_loading.typed(orderCheque);
    if (m_inLookup || number.isEmpty())
        return;
    DocumentScreen &screen = m_loading.screen();
    screen.showChequeTab();
    m_loading.clearChequeFields();
    m_loading.clear(DocumentFills::loadedOrderLine());
    const QList<QVariantMap> cheques = m_loading.documents().chequesOfNumber(number);
    // A cheque that is not found also clears edOrdem, on top of what an order that is not found
    // clears.
    auto chequeNotFound = [this] {
        m_loading.clear({order});
        notFound();
    };
    if (cheques.isEmpty()) {
        screen.tell(QStringLiteral("Número do Cheque não encontrado em Ordem de Pagto"), PromptIcon::Information);
        chequeNotFound();
        screen.moveFocus(order);
        return;
    }
    if (cheques.size() == 1) {
        // With one cheque its ORDPG becomes the order number, and the line is loaded with the date
        // always replaced.
        const QString found = displayText(cheques.first().value(QStringLiteral("ORDPG")));
        m_loading.set(order, found);
        loadLine(cheques.first(), true);
        m_loading.fillFromEarlierCheque(QStringLiteral("O"), found, QString());
        return;
    }
    m_inLookup = true;
    const auto done = qScopeGuard([this] { m_inLookup = false; });
    // Several cheques open the lookup restricted to that number; closing it without a choice
    // clears as for a cheque that is not found.
    if (!choose(m_loading.documents().orderLookupOfCheque(number), QString()))
        chequeNotFound();
    screen.moveFocus(QStringLiteral("edBanco"));
}

void PaymentOrderLoader::listedLineChosen(const QVariantMap &line)
{
    // A grid line without CHEQORD is ignored and leaves the screen as it was.
    if (displayText(line.value(QStringLiteral("CHEQORD"))).trimmed().isEmpty())
        return;
    m_loading.clearChequeFields();
    // The key is built from the grid line's ORDPG and CHEQORD; this path fills no earlier cheque
    // and no next leaf.
    const auto key = OrderLineKey::fromTexts(displayText(line.value(QStringLiteral("ORDPG"))),
                                             displayText(line.value(QStringLiteral("CHEQORD"))));
    const auto orderRow = key ? m_loading.documents().orderLine(*key) : std::nullopt;
    if (!orderRow) {
        m_loading.screen().tell(orderNotFoundText, PromptIcon::Information);
        notFound();
        return;
    }
    m_loading.screen().apply(DocumentFills::gridLine(line, *orderRow));
}

} // namespace kivo
