/*
 * Holds the steps that every document loader shares, and routes them all through the
 * DocumentScreen: reads go through text, and each write is wrapped in a FieldAssignments and
 * applied. A load usually begins with startLoad and then applies a fill from DocumentFills. It
 * ends with fillFromEarlierCheque, which always runs NextLeafFill last, so the next-leaf step sees
 * the fields the earlier cheque left.
 */
#include "DocumentLoading.h"

#include "DateText.h"
#include "DocumentFills.h"
#include "EarlierChequeFill.h"
#include "NextLeafFill.h"
#include "SourceDocuments.h"
#include "context/Clock.h"

#include <algorithm>

namespace kivo {

DocumentLoading::DocumentLoading(DocumentScreen &screen, SourceDocuments &documents, const Clock &clock)
    : m_screen(screen), m_documents(documents), m_clock(clock)
{
}

QDate DocumentLoading::typedDate(const QString &field) const
{
    // The format needs every digit, so a masked field that is partly typed does not parse and
    // gives an invalid date.
    return QDate::fromString(text(field), QStringLiteral("dd/MM/yyyy"));
}

void DocumentLoading::set(const QString &field, const QString &text)
{
    FieldAssignments fields;
    fields.set(field, text);
    m_screen.apply(fields);
}

void DocumentLoading::clear(const QStringList &fields)
{
    FieldAssignments cleared;
    cleared.clear(fields);
    m_screen.apply(cleared);
}

void DocumentLoading::clearChequeFields()
{
    clear({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
}

std::optional<QString> DocumentLoading::startLoad(const QString &field, bool inLookup)
{
    if (inLookup)
        return std::nullopt;
    const QString number = typed(field);
    if (number.isEmpty()) {
        // An empty number forgets only the loaded order line; every other field keeps what it
        // shows.
        clear(DocumentFills::loadedOrderLine());
        return std::nullopt;
    }
    // A number is present, so the cheque tab is shown and the old account, agency and cheque
    // number are cleared before the new document fills them.
    m_screen.showChequeTab();
    clearChequeFields();
    return number;
}

bool DocumentLoading::holdsDigits(const QString &field) const
{
    const QString typed = text(field);
    return std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

void DocumentLoading::dateTodayWhenEmpty()
{
    // dateEmpty counts digits, so a mask showing only its separators counts as empty.
    if (dateEmpty())
        set(QStringLiteral("EdtData"), formatDateText(m_clock.today()));
}

void DocumentLoading::fillFromEarlierCheque(const QString &type, const QString &key1, const QString &key2)
{
    // A blank first key skips the read and writes nothing from an earlier cheque, but the next
    // leaf is still offered.
    if (!key1.trimmed().isEmpty()) {
        const auto earlier = m_documents.earlierCheque(type, key1, key2);
        m_screen.apply(EarlierChequeFill::fill([this](const QString &field) { return text(field); }, earlier));
    }
    fillNextLeaf();
}

void DocumentLoading::fillNextLeaf()
{
    NextLeafFill(*this).fill();
}

} // namespace kivo
