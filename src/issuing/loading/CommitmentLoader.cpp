/*
 * Loads a commitment, or one of its parcels, into the cheque fields through DocumentLoading and
 * the screen. numberLeft() handles a typed number: a single commitment without parcels is filled
 * at once, and otherwise lookup() lets the user pick a parcel. parcelLeft() sets the amount for a
 * typed parcel. Both fill paths also pull details from an earlier cheque of kind "E" and set
 * today's date when the date is empty.
 */
#include "CommitmentLoader.h"

#include "DocumentFills.h"
#include "DocumentLoading.h"
#include "SourceDocuments.h"

namespace kivo {

void CommitmentLoader::numberLeft()
{
    const QString number = m_loading.typed(QStringLiteral("edEmpenho"));
    // Nothing happens after a lookup choice, for an empty number, or unless the number was typed
    // since the last run. Clearing m_typed below makes each typed number load once.
    if (m_chosenInLookup || number.isEmpty() || !m_typed)
        return;
    m_typed = false;
    DocumentScreen &screen = m_loading.screen();
    screen.showChequeTab();
    m_loading.clearChequeFields();
    m_loading.clear({QStringLiteral("edEmpenhoSub")});
    const QList<QVariantMap> rows = m_loading.documents().commitments(number);
    if (rows.isEmpty()) {
        screen.tell(QStringLiteral("Empenho não Encontrado"), PromptIcon::Information);
        screen.moveFocus(QStringLiteral("edEmpenho"));
        return;
    }
    // Several rows, or one row whose SUBEM is above zero, go to the lookup so a parcel is picked.
    if (rows.size() > 1 || rows.first().value(QStringLiteral("SUBEM")).toInt() > 0) {
        lookup();
        return;
    }
    screen.apply(DocumentFills::commitment(rows.first()));
    // The parcel is left empty because the only row found has no parcels.
    m_loading.fillFromEarlierCheque(QStringLiteral("E"), number, QString());
    m_loading.dateTodayWhenEmpty();
}

void CommitmentLoader::parcelLeft()
{
    const QString parcel = m_loading.typed(QStringLiteral("edEmpenhoSub"));
    if (parcel.isEmpty())
        return;
    const QString commitment = m_loading.typed(QStringLiteral("edEmpenho"));
    const auto value = m_loading.documents().parcelValue(commitment, parcel);
    if (!value) {
        m_loading.screen().tell(QStringLiteral("O sub-empenho Nº ") + parcel + QStringLiteral(" do empenho ")
                                    + commitment + QStringLiteral(" não foi encontrado."),
                                PromptIcon::Warning);
        m_loading.screen().moveFocus(QStringLiteral("edEmpenhoSub"));
        return;
    }
    // The amount is the parcel's value formatted as money.
    m_loading.set(QStringLiteral("edValorCH"), moneyText(*value));
}

void CommitmentLoader::lookup()
{
    DocumentScreen &screen = m_loading.screen();
    screen.showChequeTab();
    m_loading.clearChequeFields();
    m_loading.clear({QStringLiteral("lblCFPRO"), QStringLiteral("lblCATEC"), QStringLiteral("lblCODLO")});
    // The date filter is passed only when the field holds digits; otherwise the lookup gets an
    // empty filter.
    const QString dateFilter = m_loading.holdsDigits(QStringLiteral("de")) ? m_loading.text(QStringLiteral("de")) : QString();
    const auto row = screen.chooseCommitment(dateFilter, m_loading.typed(QStringLiteral("edEmpenho")));
    if (row && !row->isEmpty()) {
        m_chosenInLookup = true;
        const FieldAssignments fields = DocumentFills::commitmentParcel(*row);
        screen.apply(fields);
        m_loading.fillFromEarlierCheque(QStringLiteral("E"), fields.value(QStringLiteral("edEmpenho")),
                                        fields.value(QStringLiteral("edEmpenhoSub")));
        // The amount is copied from lblLiqui after the chosen row's fields have been applied.
        m_loading.set(QStringLiteral("edValorCH"), m_loading.text(QStringLiteral("lblLiqui")));
        m_loading.dateTodayWhenEmpty();
    }
    // Focus moves to the bank field even when nothing was chosen.
    screen.moveFocus(QStringLiteral("edBanco"));
}

} // namespace kivo
