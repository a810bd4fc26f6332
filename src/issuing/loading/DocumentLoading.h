#pragma once

#include "DocumentScreen.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace kivo {

class Clock;
class SourceDocuments;

// What the loads of every kind of document share: the screen, the documents' reads, today,
// and the steps each of them takes (clearing the cheque's fields, the date, the earlier cheque).
class DocumentLoading {
public:
    DocumentLoading(DocumentScreen &screen, SourceDocuments &documents, const Clock &clock);

    DocumentScreen &screen() { return m_screen; }
    SourceDocuments &documents() { return m_documents; }

    QString text(const QString &field) const { return m_screen.text(field); }
    // The field's text without the blanks around it.
    QString typed(const QString &field) const { return text(field).trimmed(); }
    // A date typed in a masked field; invalid when the field is empty or incomplete.
    QDate typedDate(const QString &field) const;
    void set(const QString &field, const QString &text);
    void clear(const QStringList &fields);
    // Account, agency and cheque number: a new document brings its own or the earlier cheque's.
    void clearChequeFields();
    // The number typed in `field`, with the cheque tab shown and the cheque's fields cleared
    // for the document it finds. Nothing while a lookup is open (`inLookup`), and nothing when
    // the field is empty: the loaded order line (varCHEQUE and its key) is then forgotten.
    std::optional<QString> startLoad(const QString &field, bool inLookup);

    // A masked field with no digit typed is empty.
    bool holdsDigits(const QString &field) const;
    bool dateEmpty() const { return !holdsDigits(QStringLiteral("EdtData")); }
    void dateTodayWhenEmpty();

    // Fills the empty ones of bank, account, agency and cheque number from an earlier printed
    // cheque of the same document (type "E", "O", "T" or "R"); no key, no read.
    // Then, with the account known and no number, the account's next leaf (NextLeafFill).
    void fillFromEarlierCheque(const QString &type, const QString &key1, const QString &key2);
    void fillNextLeaf();

private:
    DocumentScreen &m_screen;
    SourceDocuments &m_documents;
    const Clock &m_clock;
};

} // namespace kivo
