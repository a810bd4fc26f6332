/*
 * Turns the clerk's typed fields into values for a cheque book or for a range of leaves to void.
 * Each check runs in order and returns the first refusal. This means the outputs are filled only
 * up to the field that failed: a bad last leaf leaves the first leaf already written into the
 * book.
 */
#include "BookEntry.h"

#include "ledger/LeafNumber.h"

#include <QDate>

namespace kivo {

namespace {

QString readLeaf(const QString &text, const QString &name, int &leaf)
{
    // When LeafNumber gives no value, the refusal names the field and leaves the output untouched.
    const std::optional<int> value = LeafNumber::of(text);
    if (!value)
        return QStringLiteral("Informe %1 com um número de folha maior que zero.").arg(name);
    leaf = *value;
    return {};
}

} // namespace

QString BookEntry::read(const QString &first, const QString &last, const QString &receivedOn, const QString &notes,
                        ChequeBook &book)
{
    if (QString refusal = readLeaf(first, QStringLiteral("a primeira folha"), book.first); !refusal.isEmpty())
        return refusal;
    if (QString refusal = readLeaf(last, QStringLiteral("a última folha"), book.last); !refusal.isEmpty())
        return refusal;
    // Spaces are removed, so a blank masked date such as "  /  /    " becomes "//" and is read as
    // no date.
    QString date = receivedOn.trimmed();
    date.remove(u' ');
    if (date.isEmpty() || date == u"//") {
        book.receivedOn = QDate();
    } else {
        book.receivedOn = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
        if (!book.receivedOn.isValid())
            return QStringLiteral("A data de recebimento (%1) não é uma data válida.").arg(receivedOn.trimmed());
    }
    // The 200-character limit applies to the trimmed notes, so surrounding spaces do not count.
    const QString trimmedNotes = notes.trimmed();
    if (trimmedNotes.size() > 200)
        return QStringLiteral("A observação tem %1 caracteres; o limite é 200.").arg(trimmedNotes.size());
    book.notes = trimmedNotes;
    return {};
}

QString BookEntry::readVoid(const QString &first, const QString &last, LeafVoids::Reason reason,
                            const QString &description, int &firstLeaf, int &lastLeaf)
{
    if (QString refusal = readLeaf(first, QStringLiteral("a primeira folha a inutilizar"), firstLeaf);
        !refusal.isEmpty())
        return refusal;
    // A blank last leaf voids just the first one, so "12" and "" give the range 12 to 12.
    if (last.trimmed().isEmpty())
        lastLeaf = firstLeaf;
    else if (QString refusal = readLeaf(last, QStringLiteral("a última folha a inutilizar"), lastLeaf);
             !refusal.isEmpty())
        return refusal;
    if (reason == LeafVoids::Reason::Other && description.trimmed().isEmpty())
        return QStringLiteral("Descreva o motivo da inutilização.");
    // This limit holds for every reason, not only for Other.
    if (description.trimmed().size() > 200)
        return QStringLiteral("A descrição tem %1 caracteres; o limite é 200.").arg(description.trimmed().size());
    return {};
}

} // namespace kivo
